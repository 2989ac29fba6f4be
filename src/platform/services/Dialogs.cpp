#include "platform/services/Dialogs.h"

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
Dialogs* g_dialogs = &g_none;
}  // namespace

Dialogs& dialogs() {
    return *g_dialogs;
}
void setDialogs(Dialogs* d) {
    g_dialogs = d ? d : &g_none;
}

}  // namespace velandra
