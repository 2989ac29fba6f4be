// SoundSink: the installed sink, silent until the sound player sets one.
#include "platform/audio/SoundSink.h"

#include "state/RulesContext.h"

namespace velandra {

namespace {
class SilentSink final : public SoundSink {
public:
    void PlaySE(const std::string&, float) override {}
    void PlayBGM(const std::string&, float) override {}
    void StopBGM() override {}
    void ChangeVolume(float, float) override {}
};
SilentSink g_silent;
}  // namespace

SoundSink& soundSink() {
    SoundSink* sink = rulesContext().sound;
    return sink ? *sink : g_silent;
}
void setSoundSink(SoundSink* sink) {
    rulesContext().sound = sink;
}

}  // namespace velandra
