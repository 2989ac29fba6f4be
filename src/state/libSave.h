// libSave: the save as 2048 integer slots and four UTC time stamps in memory, written through to
// the preference store at once and flushed to disk only when asked. Knows nothing of slot meaning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/UtcClock.h"
#include "platform/store/PrefStore.h"
#include "state/RulesContext.h"

namespace velandra {

class libSave {
public:
    static constexpr const char* KEY_DATA_INIT = "data_init";
    static constexpr const char* KEY_OTHER_DATA = "other_data";
    static constexpr const char* KEY_TIME_DATA = "time_data";
    static constexpr const char* KEY_MYID_DATA = "my_id";

    // Value of "data_init" as read at start-up (0 = never initialised).
    static int data_init;
    // The slot array (length otherd_max) and the time stamps (length time_dat_max). Only libSave
    // writes them; read them through otherdGet / timeSpanGet.
    static std::vector<int32_t> other_data;
    static int otherd_max;
    static int time_dat_max;
    static std::vector<UtcTicks> last_datetime;

    // The outcome of the latest flush: failures counts every failed one since the store was set,
    // so a watcher can tell a new failure from the same one seen again.
    using SaveStatus = RulesContext::SaveStatus;

    // Sizes the arrays and loads them; on the first run also writes the first-run marker and a
    // fresh install id, but does not flush: the caller adds its defaults and flushes once, so
    // that a first start leaves either no save or a whole one. Returns 1 on the first run.
    static int dataInit(int max, int tmax);
    static void dataLoad();
    // Writes every slot and stamp, then flushes; false when the flush failed.
    static bool dataSave();
    // Flushes the store; false when it failed (saveStatus() says why).
    static bool simpleDataSave();
    static const SaveStatus& saveStatus();
    // Erases every key of the store.
    static void dataDelete();

    // Slot access. An index outside the array reads 0 and is not written.
    static int otherdGet(int ono);
    static void otherdSet(int ono, int num);

    // Current UTC time minus stamp no, in 100 ns ticks (negative when the clock went back).
    static int64_t timeSpanGet(int no);
    // The seconds component of that span (sign follows the span), not the total.
    static int timeSpanSeconds(int no);
    // Stamp no = now, in memory only.
    static void timeReset(int no);
    // Writes stamp no to the store (no flush).
    static void timeSave(int no);
    static std::string getMyID();

    // The store and clock behind the save. Passing nullptr restores the defaults (a process-local
    // memory store and the system clock). Setting the store clears the save status.
    static PrefStore& store();
    static void setStore(PrefStore* s);
    static UtcClock& clock();
    static void setClock(UtcClock* c);

    // Stamp text format: ticks + 2^62 (kind UTC) as signed decimal text.
    static std::string timeToText(UtcTicks ticks);
    // False when the text is not a decimal 64-bit integer or does not decode to a valid instant.
    static bool timeFromText(const std::string& text, UtcTicks& out);
    // A random 128-bit id, lower-case 8-4-4-4-12.
    static std::string newInstallId();
    // The store key of slot / stamp n.
    static std::string otherKey(int n);
    static std::string timeKey(int n);
};

}  // namespace velandra
