// libSingle: the one instance of a component type in the installed context - a lookup over the
// live objects of the current engine, remembered in the context, and the creation check that
// removes duplicates.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/ComponentRef.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace velandra {

template <class T>
class libSingle {
public:
    // The cached instance; when there is none, the first live T of the current engine becomes
    // it. With none at all, logs "<type> is nothing" and returns nullptr.
    static T* Instance() {
        T* t = Find();
        if (!t) logError(typeName() + " is nothing");
        return t;
    }

    // Instance() without the log, for callers that cope with its absence every frame.
    static T* Find() {
        // Trusted only while live: a destroyed instance (or one of an engine that is gone) is
        // looked up again. Only a T is ever stored under T's key, and the ref checks the class
        // it was made with, so the cast is exact.
        ComponentRef<Component>& cached = context().singles[std::type_index(typeid(T))];
        if (Component* c = cached.get()) return static_cast<T*>(c);
        cached.reset();
        Engine* engine = Engine::current();
        if (!engine) return nullptr;
        T* found = nullptr;
        for (const auto& root : engine->world().roots()) {
            root->walk(
                [&](Object& o) {
                    if (o.destroying()) return true;
                    for (const auto& c : o.components()) {
                        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed()) {
                            found = t;
                            return false;
                        }
                    }
                    return true;
                },
                false);
            if (found) break;
        }
        cached = ComponentRef<Component>(found);
        return found;
    }

    // The creation check of a single-instance component: true when self is the instance (its
    // object then survives scene loads); false for a duplicate, which the caller removes.
    static bool claim(T& self) {
        if (Find() != &self) return false;
        if (self.object()) self.object()->keepAcrossScenes();
        return true;
    }

    // "canvasField" for velandra::canvasField.
    static std::string typeName() {
        int status = 0;
        char* full = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && full ? full : typeid(T).name();
        std::free(full);
        const size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
};

}  // namespace velandra
