// libSave: slot and stamp arrays mirrored into the preference store.
#include "state/libSave.h"

#include <charconv>
#include <cstdio>
#include <random>

#include "state/RulesContext.h"

namespace velandra {

namespace {

// Bits 62-63 of a stored stamp: the kind of time. We write UTC (1); an unspecified kind (0) is
// read as UTC too.
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kKindUtc = 1;
// Selects the low 62 bits, which hold the ticks; the two bits above hold the kind.
constexpr uint64_t kTicksMask = (uint64_t(1) << kKindShift) - 1;
constexpr UtcTicks kMaxTicks = kMaxUtcTicks;

SystemClock g_systemClock;

// Checks the real length of the array, not otherd_max, so an index is valid only if the element
// exists, even before dataInit has sized it.
bool slotOk(int ono) {
    return ono >= 0 && size_t(ono) < libSave::other_data.size();
}
bool timeOk(int no) {
    return no >= 0 && size_t(no) < libSave::last_datetime.size();
}

}  // namespace

int libSave::data_init = 0;
// Until dataInit runs there are 32 zero slots, so a write to slot 499, for instance, is dropped.
std::vector<int32_t> libSave::other_data(32, 0);
int libSave::otherd_max = 32;
int libSave::time_dat_max = 4;
std::vector<UtcTicks> libSave::last_datetime(4, 0);

PrefStore& libSave::store() {
    PrefStore* s = rulesContext().store;
    return s ? *s : defaultStore();
}
// The arrays keep the values of the previous store until dataInit or dataLoad runs; a dataSave
// before that would write them into the new one.
void libSave::setStore(PrefStore* s) {
    rulesContext().store = s;
    rulesContext().saveStatus = SaveStatus{};
}
UtcClock& libSave::clock() {
    UtcClock* c = rulesContext().clock;
    return c ? *c : g_systemClock;
}
void libSave::setClock(UtcClock* c) {
    rulesContext().clock = c;
}

std::string libSave::otherKey(int n) {
    return KEY_OTHER_DATA + std::to_string(n);
}
std::string libSave::timeKey(int n) {
    return KEY_TIME_DATA + std::to_string(n);
}

// The marker is read before anything is written, which is how a first run is recognised. The
// arrays must have their new size before dataLoad, which fills them up to otherd_max and
// time_dat_max.
int libSave::dataInit(int max, int tmax) {
    data_init = store().getInt(KEY_DATA_INIT, 0);
    otherd_max = max > 0 ? max : 0;
    other_data.assign(size_t(otherd_max), 0);
    time_dat_max = tmax > 0 ? tmax : 0;
    last_datetime.assign(size_t(time_dat_max), 0);
    dataLoad();
    if (data_init != 0) return 0;
    // Only the store gets the 1; data_init stays 0 for the rest of a first run.
    store().setInt(KEY_DATA_INIT, 1);
    store().setString(KEY_MYID_DATA, newInstallId());
    return 1;
}

void libSave::dataLoad() {
    PrefStore& s = store();
    for (int n = 0; n < otherd_max; ++n)
        other_data[size_t(n)] = s.getInt(otherKey(n), 0);
    // Read once, so that all stamps that fall back to now are equal.
    const UtcTicks now = clock().nowUtc();
    for (int n = 0; n < time_dat_max; ++n) {
        UtcTicks t = now;
        // A missing or malformed stamp reads as now, as for a fresh install.
        if (!timeFromText(s.getString(timeKey(n), ""), t)) t = now;
        last_datetime[size_t(n)] = t;
    }
}

// Also stores stamps that timeReset changed only in memory.
bool libSave::dataSave() {
    PrefStore& s = store();
    for (int n = 0; n < otherd_max; ++n)
        s.setInt(otherKey(n), other_data[size_t(n)]);
    for (int n = 0; n < time_dat_max; ++n)
        s.setString(timeKey(n), timeToText(last_datetime[size_t(n)]));
    return simpleDataSave();
}

bool libSave::simpleDataSave() {
    PrefStore& s = store();
    SaveStatus& status = rulesContext().saveStatus;
    status.ok = s.flush();
    if (status.ok) {
        // A success clears the texts but not the failure count, which keeps rising across
        // successes.
        status.error.clear();
        status.reason.clear();
    } else {
        status.error = s.flushError();
        status.reason = s.flushReason();
        ++status.failures;
    }
    return status.ok;
}

const libSave::SaveStatus& libSave::saveStatus() {
    return rulesContext().saveStatus;
}

// The arrays in memory are untouched, so a later dataSave would write the old values back. No
// flush is requested here.
void libSave::dataDelete() {
    store().deleteAll();
}

int libSave::otherdGet(int ono) {
    return slotOk(ono) ? other_data[size_t(ono)] : 0;
}

void libSave::otherdSet(int ono, int num) {
    if (!slotOk(ono)) return;
    other_data[size_t(ono)] = num;
    store().setInt(otherKey(ono), num);
}

int64_t libSave::timeSpanGet(int no) {
    if (!timeOk(no)) return 0;
    return clock().nowUtc() - last_datetime[size_t(no)];
}

// A span of 125 seconds gives 5, and one of -65 seconds gives -5.
int libSave::timeSpanSeconds(int no) {
    return int((timeSpanGet(no) / kTicksPerSecond) % 60);
}

void libSave::timeReset(int no) {
    if (timeOk(no)) last_datetime[size_t(no)] = clock().nowUtc();
}

// Stores the stamp as held, not the current time; to record now, call timeReset first.
void libSave::timeSave(int no) {
    if (timeOk(no)) store().setString(timeKey(no), timeToText(last_datetime[size_t(no)]));
}

std::string libSave::getMyID() {
    return store().getString(KEY_MYID_DATA, "");
}

// Clamping keeps the ticks clear of the kind bits. Kind 1 sets bit 62 and leaves the sign bit
// clear, so the text is always a positive number: 0 ticks become 4611686018427387904.
std::string libSave::timeToText(UtcTicks ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    const int64_t v = int64_t((kKindUtc << kKindShift) | uint64_t(ticks));
    return std::to_string(v);
}

bool libSave::timeFromText(const std::string& text, UtcTicks& out) {
    int64_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end is compared too; otherwise "12x" would pass as 12. out is written only at the end, so a
    // failure leaves it unchanged.
    if (ec != std::errc() || p != e || text.empty()) return false;
    const uint64_t u = uint64_t(v);
    const uint64_t kind = u >> kKindShift;
    // A negative number has its top bit set, which makes its kind 2 or 3, so it is refused here as
    // well.
    if (kind > kKindUtc) return false;  // local-time kinds: we never write them
    const UtcTicks ticks = UtcTicks(u & kTicksMask);
    // 62 bits can hold more than the latest valid instant, so the range needs its own check.
    if (ticks > kMaxTicks) return false;
    out = ticks;
    return true;
}

std::string libSave::newInstallId() {
    std::random_device rd;
    uint8_t b[16];
    // Four 32-bit draws fill the 16 bytes, lowest byte first.
    for (int i = 0; i < 16; i += 4) {
        const uint32_t r = rd();
        for (int k = 0; k < 4; ++k)
            b[i + k] = uint8_t(r >> (8 * k));
    }
    // A random (version 4, RFC 4122 variant) identifier.
    b[6] = uint8_t((b[6] & 0x0F) | 0x40);
    b[8] = uint8_t((b[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the closing null make 37.
    char buf[37];
    std::snprintf(buf, sizeof buf,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return buf;
}

}  // namespace velandra
