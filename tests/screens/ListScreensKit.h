// The card list's screens in the running game: a collection set up through the rules, then
// the screen shown through the state machine and driven by taps.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {

class ListScreens : public ShellGame {
protected:
    using GSTATE = canvasField::GSTATE;
    using GCPACK = cardInfo::GCPACK;
    using Json = nlohmann::json;

    // A game at the main menu with the first packs open and these cards held once each.
    void startWith(std::initializer_list<int> cards, int packsOpen = 1) {
        driver_.reset();
        store_.deleteAll();
        bootToMenu();
        for (int p = 0; p < packsOpen; ++p)
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + p, 1);
        for (int n : cards)
            cardInfo::mycnumSet(n, 1);
    }
    // The list screen st for list code pack, opened on card cnum (0: none); frames for the
    // buttons and the carousel to settle.
    void show(GSTATE st, GCPACK pack, int cnum = 0) {
        gmDat::list_sele_pack = int(pack);
        gmDat::list_sele_cnum = cnum;
        change(st);
        frames(20);
    }
    // Taps a button and runs the frames its press and a slide take.
    void press(const std::string& name, int settle = 40) {
        exec("tap @" + name);
        frames(settle);
    }
    Json fields() { return state()["fields"]; }
    std::string screenName() { return state()["screen"]; }
    // The share lines printed since the last call.
    std::vector<Json> shares() {
        std::vector<Json> lines;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);) {
            const Json j = Json::parse(l, nullptr, false);
            if (j.is_object() && j.contains("share")) lines.push_back(j["share"]);
        }
        out_.str("");
        return lines;
    }
};

}  // namespace velandra::shelltest
