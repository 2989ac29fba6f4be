// Game: platform wiring into the game's context, boot and the frame.
#include "shell/Game.h"

#include "platform/audio/Mixer.h"
#include "platform/core/ComponentRef.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/Settings.h"
#include "platform/store/FileStore.h"
#include "screens/registerScreens.h"
#include "services/AdStandIn.h"
#include "services/LeaderboardView.h"
#include "services/ServiceReports.h"
#include "shell/GameContent.h"
#include "shell/GameDialogs.h"
#include "shell/SaveNotice.h"
#include "shell/libInit.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra {

Game::Game(const GameOptions& options, const GamePlatform& platform)
    : options_(options),
      platform_(platform),
      rng_(options.seed),
      engine_(options.contentDir),
      animators_(engine_),
      tweens_(engine_),
      physics_(engine_) {
    if (platform_.store) {
        store_ = platform_.store;
    } else {
        fileStore_ = std::make_unique<FileStore>(options_.dataDir, true);
        store_ = fileStore_.get();
        const LoadReport& report = fileStore_->loadReport();
        // The player learns of a damaged save in a dialog later; until then the log says it.
        // A save that refuses play is said once, by start().
        if (!report.message.empty() && fileStore_->refusal().empty())
            logError("save: " + report.message);
        for (const std::string& aside : report.setAside)
            logWarning("save: kept aside " + aside);
        const std::filesystem::path folder = fileStore_->folder();
        const SettingsLoad loaded = loadSettings(folder);
        if (!loaded.message.empty()) logError(loaded.message);
        setSettings(loaded.settings);
        analytics_ = std::make_unique<JsonLinesAnalytics>(folder / "analytics.jsonl");
        gameService_ = std::make_unique<LocalGameService>(folder);
        gameService_->setFailing(!options_.serviceOk);
        setAnalytics(analytics_.get());
        setGameService(gameService_.get());
    }
    registerGameContent(engine_.content());
    registerScreens(engine_.content().registry());

    libSave::setStore(store_);
    libSave::setClock(platform_.clock);
    setReportSink(&serviceReports());
    libGame::setRng(&rng_);
    libGame::o_srand(int64_t(options_.seed));
    libGame::setNetworkOk(options_.network);
    setAdFill(options_.ads);
    libGame::resetGmdisp();
    gmDat::setDeviceLangJp(options_.japanese());
    setInput(platform_.input);
    setMixer(platform_.mixer);

    engine_.addHook(FramePhase::Input, [](const FrameTime&) { input().beginFrame(); });
    // getfps() reports the real step of the frame that just ran.
    engine_.addHook(FramePhase::Late,
                    [](const FrameTime& t) { libGame::setFrameTime(t.unscaledDt); });
}

Game::~Game() {
    // The display metrics are plain fields the screens read, outside the context.
    libGame::resetGmdisp();
}

bool Game::start() {
    if (fileStore_) {
        // Another copy on this folder, or a save that cannot be read: playing on would start
        // a new game over the player's progress.
        startError_ = fileStore_->refusal();
        if (!startError_.empty()) {
            logError("save: " + startError_);
            return false;
        }
        if (fileStore_->lock() == FileStore::Lock::Failed)
            logWarning("save: " + fileStore_->lockError());
    }
    display_ = libInit::LoadManagerScene(engine_, options_.device, *store_, mixer());
    if (Object* field = engine_.world().find(libInit::OBJ_FIELD)) {
        SaveNotice::attach(engine_.world(), field);
        GameDialogs::attach(engine_.world(), field);
        LeaderboardView* boards = LeaderboardView::attach(engine_.world(), field);
        if (gameService_)
            gameService_->setPresenter(
                [view = ComponentRef<LeaderboardView>(boards)](const auto& shown) {
                    if (LeaderboardView* v = view.get()) v->open(shown);
                });
    }
    if (!engine_.loadScene(SPLASH_SCENE)) {
        startError_ = "the splash scene could not be loaded";
        return false;
    }
    return true;
}

std::string Game::quitNotice() const {
    const libSave::SaveStatus& status = libSave::saveStatus();
    if (status.ok) return "";
    return "quitting with progress that could not be saved: " + status.error +
           ". What was saved before is kept.";
}

void Game::runFrame() {
    engine_.runFrame();
    // Pictures with text are drawn in the game's language, which the options may change.
    const char* lang = gmDat::langJp() ? "ja" : "";
    if (SpriteAtlas::language() != lang) SpriteAtlas::setLanguage(lang);
}

canvasField* Game::field() const {
    return libSingle<canvasField>::Find();
}

std::string Game::screenName() const {
    const canvasField* f = field();
    if (engine_.sceneName() == SPLASH_SCENE || !f) return SPLASH_NAME;
    const char* name = canvasField::stateName(f->now_state);
    return name ? name : "?";
}

bool Game::changing() const {
    const canvasField* f = field();
    return f && f->nowCoverAct();
}

}  // namespace velandra
