// Dialogs: the default that answers "no" at once and the facade that finds the installed one.
#include "platform/services/Dialogs.h"

#include "platform/core/Context.h"

namespace velandra {

namespace {
class NoDialogs final : public Dialogs {
public:
    void yesNo(const std::string&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void message(const std::string&, std::function<void()> done) override {
        if (done) done();
    }
};
NoDialogs g_none;
}  // namespace

Dialogs& dialogs() {
    Dialogs* found = context().dialogs;
    return found ? *found : g_none;
}
void setDialogs(Dialogs* d) {
    context().dialogs = d;
}

}  // namespace velandra
