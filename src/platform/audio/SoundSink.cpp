#include "platform/audio/SoundSink.h"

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
SoundSink* g_sink = &g_silent;
}  // namespace

SoundSink& soundSink() { return *g_sink; }
void setSoundSink(SoundSink* sink) { g_sink = sink ? sink : &g_silent; }

}  // namespace velandra
