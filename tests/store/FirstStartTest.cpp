// The first start is all or nothing: a process killed at any step of it leaves either no save
// (the next start is a first start again) or the whole default save, never a save marked
// initialised without its defaults, which would pay the migration bonus.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../state/StateFixture.h"
#include "StoreTestKit.h"
#include "platform/store/FileStore.h"

namespace velandra::testing {
namespace {

class FirstStartTest : public StateTest {};

TEST_F(FirstStartTest, AKillAtAnyStepLeavesNoSaveOrTheWholeDefaults) {
    int steps = 0;
    for (int k = 0;; ++k) {
        SCOPED_TRACE("killed before step " + std::to_string(k));
        ScratchDir dir;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int n = 0;
            setStoreFaultHook([&](StoreOp, const std::string&) {
                if (n++ == k) ::raise(SIGKILL);
                return 0;
            });
            FileStore s(dir.path(), true);
            libSave::setStore(&s);
            gmDat::init();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        FileStore s(dir.path(), true);
        ASSERT_TRUE(s.loadReport().message.empty()) << s.loadReport().message;
        const bool saved = s.getInt(libSave::KEY_DATA_INIT) != 0;
        if (saved) {
            EXPECT_EQ(s.getInt(libSave::otherKey(gmDat::OTHERD_MY_MONEY)), gmDat::FIRST_MONEY);
            EXPECT_EQ(s.getInt(libSave::otherKey(gmDat::OTHERD_VERSION)), gmDat::NOW_VERSION_THIS);
            EXPECT_EQ(s.getString(libSave::KEY_MYID_DATA).size(), 36u);
        }
        libSave::setStore(&s);
        gmDat::init();
        libSave::setStore(&store_);
        EXPECT_EQ(gmDat::moneyGet(), gmDat::FIRST_MONEY) << "no migration bonus on a first start";
        EXPECT_EQ(slot(gmDat::OTHERD_SE), gmDat::VOLUME_MAX);
        EXPECT_EQ(slot(gmDat::OTHERD_BGM), gmDat::VOLUME_MAX);
        EXPECT_EQ(slot(gmDat::OTHERD_REWARDFLG), 1);
        EXPECT_FALSE(gmDat::out_data_flg);
        if (!killed) {
            EXPECT_TRUE(saved) << "a first start that ran to its end leaves a save";
            steps = k;
            break;
        }
    }
    EXPECT_GE(steps, 6) << "the seam saw the lock, the loads and the flush";
}

}  // namespace
}  // namespace velandra::testing
