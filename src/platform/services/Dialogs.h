// Dialogs: the platform's modal yes/no and message dialogs. The answer comes through a
// completion, at once or on a later frame, exactly once. Until the game registers its dialogs
// nobody can answer: a question counts as declined and a message as read.
#pragma once

#include <functional>
#include <string>

namespace velandra {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void yesNo(const std::string& text, std::function<void(bool yes)> done) = 0;
    virtual void message(const std::string& text, std::function<void()> done) = 0;
};

// The current dialogs; never null. Passing nullptr restores the unanswered ones.
Dialogs& dialogs();
void setDialogs(Dialogs* d);

}  // namespace velandra
