// Context: the installed context, the scopes that install one, and the process reset.
#include "platform/core/Context.h"

#include <algorithm>
#include <optional>

namespace velandra {

namespace {

std::optional<Context>& fallback() {
    static std::optional<Context> c(std::in_place);
    return c;
}

// The live scopes in the order they were made; the last one is installed. Kept as a list so
// that a scope going out of turn never leaves a dangling one installed.
std::vector<Context*>& scopes() {
    static std::vector<Context*> s;
    return s;
}

void installLast() {
    auto& s = scopes();
    installRulesContext(s.empty() ? nullptr : &s.back()->rules);
}

}  // namespace

Context& context() {
    auto& s = scopes();
    return s.empty() ? *fallback() : *s.back();
}

ContextScope::ContextScope() : context_(context()) {
    context_.rules = rulesContext();
    context_.engines.clear();
    context_.tweens = nullptr;
    context_.ranking = nullptr;
    context_.singles.clear();
    scopes().push_back(&context_);
    installLast();
}

ContextScope::~ContextScope() {
    auto& s = scopes();
    s.erase(std::remove(s.begin(), s.end(), &context_), s.end());
    installLast();
}

void resetContext() {
    fallback().emplace();
    resetRulesContext();
    installLast();
}

}  // namespace velandra
