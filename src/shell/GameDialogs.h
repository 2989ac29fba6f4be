// GameDialogs: the platform dialogs as the game draws them on the desktop - a select dialog
// (yes / no) and a submit dialog (one button) over every screen, above the screen change's
// cover. One shows at a time; a dialog asked for while another shows waits its turn. While one
// shows (and in the frame it closes) the screens take no touch and no back key; the back key
// answers no, or closes a submit dialog.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"
#include "platform/services/Dialogs.h"

namespace velandra {

class Object;
class World;

class GameDialogs final : public BehaviourOf<GameDialogs>, public Dialogs {
public:
    static constexpr const char* OBJ_SELF = "dialogs";
    static constexpr const char* OBJ_ROOT = "dialog";
    static constexpr const char* OBJ_TEXT = "dialog_text";
    static constexpr const char* OBJ_YES = "dialog_yes";
    static constexpr const char* OBJ_NO = "dialog_no";
    static constexpr const char* OBJ_OK = "dialog_ok";
    // Over the screen change's cover (1000) and the save notice, under a playing video.
    static constexpr int SORTING_ORDER = 1500;

    enum class Kind { none, select, submit };

    // Builds the dialog host under parent and installs it as the game's dialogs.
    static GameDialogs* attach(World& world, Object* parent);
    GameDialogs() = default;
    GameDialogs(const GameDialogs& o) : BehaviourOf<GameDialogs>(o) {}
    ~GameDialogs() override;

    void yesNo(const std::string& text, std::function<void(bool yes)> done) override;
    void message(const std::string& text, std::function<void()> done) override;

    void update() override;

    Kind shownKind() const { return shown_.kind; }
    const std::string& shownText() const { return shown_.text; }
    // A dialog shows, or one closed this frame: the screens below leave this frame's input.
    bool blocking() const;
    // "select" or "submit"; "" for none.
    static const char* kindName(Kind k);
    // The buttons' captions in the game's language (the texts are the callers').
    static const char* yesText(bool jp);
    static const char* noText(bool jp);
    static constexpr const char* OK_TEXT = "OK";

private:
    struct Pending {
        Kind kind = Kind::none;
        std::string text;
        std::function<void(bool)> done;
    };
    void show(Pending p);
    void answer(bool yes);
    void build();
    long frameNow() const;

    std::deque<Pending> waiting_;
    Pending shown_;
    long openedFrame_ = -1;
    long closedFrame_ = -1;
    ObjectId root_;
    ObjectId yes_, no_, ok_;
};

}  // namespace velandra
