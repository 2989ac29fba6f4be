// BalanceReport: Markdown tables, the SVG curve, and the command that runs the bots and
// writes both.
#include "shell/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"

namespace velandra {

namespace {

// Formats the figures of bot runs as JSON lines, Markdown tables and an SVG chart, and drives the
// runs that supply them. runFullBot plays three consecutive seeds, prints each run's JSON as it
// ends, and passes the whole vector to balanceMarkdown and kindsCurveSvg when a report path is
// given. Both writers keep the runs in vector order, so the columns of the tables and the legend
// of the chart list the seeds alike.
constexpr const char* kRarity[] = {"NR", "R", "SR", "SS", "SSS", "secret"};
// These strings are also the keys looked up in moneyBySource, so a spelling that differs from
// FullBot's shows as 0 in the table instead of failing.
constexpr const char* kSources[] = {"glass", "stones", "highlow", "exchange", "migration"};
constexpr const char* kColours[] = {"#1e88e5", "#e53935", "#43a047", "#8e24aa", "#fb8c00"};
// Runs end when the collection is whole or after this much game time.
constexpr double kMaxHours = 20000;

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string thousands(long long v) {
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string s = v < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 has 6
        // left at i = 1 and 3 at i = 4, which gives 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) s += ',';
        s += digits[i];
    }
    return s;
}

// Matches the milestone's exact text; null means the run did not reach it. The pointer refers into
// r.milestones, so it is good only while that vector stays unchanged.
const FullRunFigures::Milestone* find(const FullRunFigures& r, const std::string& what) {
    for (const auto& m : r.milestones)
        if (m.what == what) return &m;
    return nullptr;
}

}  // namespace

std::string fullRunJson(const FullRunFigures& r) {
    nlohmann::json j = {{"bot", "full"},
                        {"seed", r.seed},
                        {"complete", r.complete},
                        {"game_hours", std::round(r.hours * 10) / 10},
                        {"sessions", r.sessions},
                        {"frames", r.frames},
                        {"wall_s", std::round(r.wallSeconds * 100) / 100},
                        {"money", r.moneyBySource},
                        {"money_spent", r.moneySpent}};
    // The key is left out when no wall time was measured, which avoids a division by zero. 100
    // game hours in 60 s give 100 * 3600 / 60 = 6000.
    if (r.wallSeconds > 0) j["times_real_time"] = std::round(r.hours * 3600 / r.wallSeconds);
    return j.dump();
}

std::string balanceMarkdown(const std::vector<FullRunFigures>& runs, const std::string& svgName) {
    std::ostringstream o;
    o << "# Balance report: from a new save to all 9999 kinds\n\n"
      << "A patient bot comes back every 2-6 hours of game time, banks the glass, buys the pack "
         "with the most missing cards for its price (ten at a time when it can), skips the "
         "openings and watches the offered videos.\n\n![kinds held over game time](" << svgName
      << ")\n\n## Headline\n\n| Seed | Whole collection | Game hours | Days | Visits | Wall time | "
         "× real time |\n|---|---|---|---|---|---|---|\n";
    for (const auto& r : runs)
        o << "| " << r.seed << " | " << (r.complete ? "yes" : "no") << " | " << fixed(r.hours, 1)
          << " | " << fixed(r.hours / 24, 1) << " | " << r.sessions << " | "
          << fixed(r.wallSeconds, 1) << " s | "
          << (r.wallSeconds > 0 ? thousands((long long)(r.hours * 3600 / r.wallSeconds)) : "-")
          << " |\n";

    // A section whose table has a column per run.
    auto section = [&](const char* title, const char* first) {
        // The heading and the rule under it must have the same number of columns, one for the row
        // label and one per run, or Markdown does not read them as a table.
        o << "\n## " << title << "\n\n| " << first << " |";
        for (const auto& r : runs)
            o << " seed " << r.seed << " |";
        o << "\n|---|";
        for (size_t i = 0; i < runs.size(); ++i)
            o << "---|";
        o << '\n';
    };
    section("Milestones (game hours / visits)", "Milestone");
    // The order in which the first run reached them.
    if (!runs.empty())
        for (const auto& m : runs.front().milestones) {
            // Rows come from the first run's list; a later run that missed the milestone shows "-"
            // in its column.
            o << "| " << m.what << " |";
            for (const auto& r : runs) {
                const auto* x = find(r, m.what);
                o << ' ' << (x ? fixed(x->hours, 1) + " h / " + std::to_string(x->sessions) : "-")
                  << " |";
            }
            o << '\n';
        }

    // Each key pairs a row label with a number that the row callback turns into a figure. The
    // number need not be an array index, so a callback has to handle every value its keys hold.
    auto perRun = [&](const char* title, auto row, const auto& keys) {
        section(title, "");
        for (const auto& k : keys) {
            o << "| " << k.first << " |";
            for (const auto& r : runs)
                o << ' ' << thousands(row(r, k.second)) << " |";
            o << '\n';
        }
    };
    std::vector<std::pair<std::string, int>> sources, packs, rarities;
    for (int i = 0; i < 5; ++i)
        sources.push_back({kSources[i], i});
    // 5 and 6 lie past the end of kSources; the callback tests for them before it indexes that
    // array.
    sources.push_back({"spent on packs", 5});
    sources.push_back({"left", 6});
    perRun("Money by source", [](const FullRunFigures& r, int i) -> long long {
        if (i == 5) return r.moneySpent;
        if (i == 6) return r.moneyLeft;
        // The run is const, so the lookup cannot add an entry; a source without one counts as 0.
        const auto it = r.moneyBySource.find(kSources[i]);
        return it == r.moneyBySource.end() ? 0 : it->second;
    }, sources);
    for (int p = 0; p < int(cardInfo::GCPACK::MAX); ++p)
        packs.push_back({std::string(FullBot::packCode(p)) + " " +
                             std::string(cardInfo::packNameGet(cardInfo::GCPACK(p))),
                         p});
    // -1 is no pack: it selects freePacks and must be caught before the cast to size_t.
    packs.push_back({"of them free (videos)", -1});
    perRun("Packs bought", [](const FullRunFigures& r, int p) -> long long {
        return p < 0 ? r.freePacks : r.packsBought[size_t(p)];
    }, packs);
    for (int i = 0; i < 6; ++i)
        rarities.push_back({kRarity[i], i});
    perRun("Copies exchanged by rarity", [](const FullRunFigures& r, int i) -> long long {
        return r.exchangedByRarity[size_t(i)];
    }, rarities);
    return o.str();
}

// Draws a grid line for each quarter of the kinds, the hour labels, then a polyline and a legend
// entry per run. The runs share one time scale, set by the longest, so their slopes can be
// compared.
std::string kindsCurveSvg(const std::vector<FullRunFigures>& runs) {
    constexpr double W = 760, H = 440, L = 70, R = 20, T = 30, B = 50;
    // Starting at 1 keeps x from dividing by zero when no run has a curve. The last point is
    // enough, because FullBot appends points in time order.
    double maxH = 1;
    for (const auto& r : runs)
        if (!r.curve.empty()) maxH = std::max(maxH, r.curve.back().hours);
    auto x = [&](double h) { return L + (W - L - R) * h / maxH; };
    // SVG's y grows downwards, so more kinds means a smaller y: 0 kinds land on 390 and 9999 on
    // 30.
    auto y = [&](double k) { return H - B - (H - T - B) * k / 9999.0; };
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << W << "' height='" << H
      << "' font-family='sans-serif' font-size='12'>\n<rect width='100%' height='100%' "
         "fill='white'/>\n<text x='" << L << "' y='18' font-size='14'>Kinds held over game "
         "time</text>\n";
    for (int q = 0; q <= 4; ++q) {
        const double yy = y(9999.0 * q / 4);
        s << "<line x1='" << L << "' y1='" << yy << "' x2='" << W - R << "' y2='" << yy
          << "' stroke='#ddd'/><text x='" << L - 6 << "' y='" << yy + 4
          << "' text-anchor='end'>" << q * 25 << " %</text>\n";
    }
    // The step grows with the span to keep the labels apart: 1500 hours take a step of 100, which
    // makes 16 labels from 0 to 1500.
    const double step = maxH > 2000 ? 500 : maxH > 400 ? 100 : maxH > 40 ? 10 : 1;
    for (double h = 0; h <= maxH + 1e-9; h += step)
        s << "<text x='" << x(h) << "' y='" << H - B + 18 << "' text-anchor='middle'>" << h
          << "</text>\n";
    s << "<text x='" << (L + W - R) / 2 << "' y='" << H - 12
      << "' text-anchor='middle'>game hours</text>\n";
    for (size_t i = 0; i < runs.size(); ++i) {
        // The colours repeat from the sixth run on.
        const char* c = kColours[i % 5];
        // The line is started at zero by hand, since a curve's first point is the end of the first
        // visit.
        s << "<polyline fill='none' stroke='" << c << "' stroke-width='2' points='" << x(0) << ','
          << y(0);
        for (const auto& p : runs[i].curve)
            s << ' ' << fixed(x(p.hours), 1) << ',' << fixed(y(p.kinds), 1);
        s << "'/>\n<text x='" << W - R - 110 << "' y='" << H - B - 20 - 16 * double(i)
          << "' fill='" << c << "'>seed " << runs[i].seed << "</text>\n";
    }
    s << "</svg>\n";
    return s.str();
}

// Returns 0 when every run completed and the report, if one was asked for, was written; otherwise
// 1. An incomplete run stops neither the later seeds nor the report.
int runFullBot(const GameOptions& options, uint64_t seed, const std::string& report,
               std::ostream& out, std::ostream& err) {
    std::vector<FullRunFigures> runs;
    for (uint64_t s = seed; s < seed + 3; ++s) {
        FullBot bot(options, s);
        runs.push_back(bot.run(kMaxHours, err));
        // The flush makes each result visible as soon as its run ends, before the next long one
        // starts.
        out << fullRunJson(runs.back()) << std::endl;
    }
    if (!report.empty()) {
        const std::filesystem::path md(report);
        std::filesystem::path svg = md;
        // out/balance.md puts its picture in out/balance.svg. The Markdown links the bare file
        // name, so the two can be moved together.
        svg.replace_extension(".svg");
        std::ofstream a(md), b(svg);
        a << balanceMarkdown(runs, svg.filename().string());
        b << kindsCurveSvg(runs);
        // A stream that failed to open stays failed through the writes, so one test after both
        // also covers a bad path.
        if (!a || !b) {
            err << "velandra: the report cannot be written to " << md.string() << '\n';
            return 1;
        }
    }
    for (const auto& r : runs)
        if (!r.complete) return 1;
    return 0;
}

}  // namespace velandra
