// WorldSystems: which system of a kind serves which world. A system enters itself when it is
// made and leaves when it goes; components find theirs by the world they live in.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace velandra {

class World;

template <class T>
class WorldSystems {
public:
    static void enter(const World* world, T* system) { all().emplace_back(world, system); }
    static void leave(const T* system) {
        auto& v = all();
        v.erase(std::remove_if(v.begin(), v.end(),
                               [system](const auto& e) { return e.second == system; }),
                v.end());
    }
    static T* of(const World* world) {
        if (!world) return nullptr;
        for (const auto& [w, s] : all())
            if (w == world) return s;
        return nullptr;
    }

private:
    static std::vector<std::pair<const World*, T*>>& all() {
        static std::vector<std::pair<const World*, T*>> v;
        return v;
    }
};

}  // namespace velandra
