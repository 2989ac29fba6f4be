// Mixer: the silent default, used until a backend installs itself.
#include "platform/audio/Mixer.h"

#include "platform/core/Context.h"

namespace velandra {

namespace {
// Stands in for a mixer while the context holds none: folders list no clips and no channel ever
// plays. One static instance serves such callers, so its channel numbers run on across them.
class SilentMixer final : public Mixer {
public:
    std::vector<ClipInfo> loadFolder(std::string_view) override { return {}; }
    float clipLength(ClipId) const override { return 0; }
    int addChannel() override { return channels_++; }
    void play(int, ClipId, bool) override {}
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
    void setVolume(int, float) override {}
    float volume(int) const override { return 0; }

private:
    int channels_ = 0;
};
SilentMixer g_silent;
}  // namespace

Mixer& mixer() {
    Mixer* found = context().mixer;
    return found ? *found : g_silent;
}
// The pointer is looked up again on each mixer() call.
void setMixer(Mixer* m) {
    context().mixer = m;
}

}  // namespace velandra
