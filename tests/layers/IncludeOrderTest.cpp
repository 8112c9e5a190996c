// The folders of src/ are layers, and an include may only point down: app above content above play above
// start-up; start-up above ads, model and services; ads above services; model and services above store and
// sdk; everything above engine. Every #include of every file is read and checked against that order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

// What each layer may include besides itself, already closed over the order (a layer reaches everything its
// lower layers reach).
const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        std::map<std::string, std::set<std::string>> below = {
            {"engine", {}},
            {"store", {"engine"}},
            {"sdk", {"engine"}},
            {"model", {"store", "sdk"}},
            {"services", {"store", "sdk"}},
            {"ads", {"services"}},
            {"startup", {"ads", "model", "services"}},
            {"play", {"startup"}},
            {"content", {"play"}},
            {"app", {"content"}},
        };
        // Everything is above the engine, and each layer reaches what its lower layers reach.
        for (auto& [layer, reach] : below)
            if (layer != "engine") reach.insert("engine");
        bool grew = true;
        while (grew) {
            grew = false;
            for (auto& [layer, reach] : below) {
                for (const std::string& lower : std::set<std::string>(reach)) {
                    for (const std::string& further : below.at(lower)) grew |= reach.insert(further).second;
                }
            }
        }
        return below;
    }();
    return allowed;
}

// Includes the order would refuse but the game's design asks for, each with its reason.
struct Exception {
    std::string file;     // relative to src/
    std::string include;  // as written
    std::string reason;
};
const std::vector<Exception> kExceptions = {
    {"model/ProductData.cpp", "services/TagManager.h",
     "a new egg starts as many months short of hatching as the remote setting of the egg's month count says, "
     "and TagManager is the game's one holder of remote settings"},
};

bool Excepted(const std::string& file, const std::string& include) {
    for (const Exception& e : kExceptions)
        if (e.file == file && e.include == include) return true;
    return false;
}

// One line per include against the order: "file:line: includes X: layer a may not include layer b".
std::vector<std::string> Violations(const fs::path& src, bool withExceptions) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const std::string layer = file.substr(0, file.find('/'));
        if (!Allowed().count(layer)) {
            found.push_back(file + ": folder " + layer + " has no place in the layer order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            const std::string include = m[1];
            const std::size_t slash = include.find('/');
            if (slash == std::string::npos) continue;  // beside the file, in its own layer
            const std::string target = include.substr(0, slash);
            if (target == layer || Allowed().at(layer).count(target)) continue;
            if (!Allowed().count(target)) continue;  // not a layer of src/ (a system or library path)
            if (withExceptions && Excepted(file, include)) continue;
            found.push_back(file + ":" + std::to_string(number) + ": includes " + include + ": layer " + layer +
                            " may not include layer " + target);
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(IncludeOrderTest, EveryIncludeOfTheTreePointsDownTheLayers) {
    const auto found = Violations(fs::path(HY_TEST_SOURCE_DIR) / "src", true);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(IncludeOrderTest, EveryListedExceptionIsStillNeeded) {
    const auto found = Violations(fs::path(HY_TEST_SOURCE_DIR) / "src", false);
    for (const Exception& e : kExceptions) {
        bool used = false;
        for (const std::string& line : found) used |= line.rfind(e.file + ":", 0) == 0 && line.find(e.include) != std::string::npos;
        EXPECT_TRUE(used) << e.file << " no longer includes " << e.include << "; drop the exception";
    }
}

// A small tree with one include of each kind: the wrong ones are named by file and line, the rest pass.
TEST(IncludeOrderTest, AWrongIncludeIsNamedByFileAndLine) {
    testing_support::TempDataDir dir;
    const fs::path src = fs::path(dir.path()) / "src";
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    write("store/Table.h", "#pragma once\n#include <vector>\n#include \"engine/Log.h\"\n#include \"Value.h\"\n"
                           "#include \"startup/AppDelegate.h\"\n");
    write("model/ProductData.cpp", "#include \"store/Table.h\"\n#include \"sdk/Task.h\"\n  #  include \"play/Hud.h\"\n");
    write("engine/Engine.cpp", "#include \"engine/Engine.h\"\n#include \"store/Database.h\"\n");
    write("app/main.cpp", "#include \"content/MainScene.h\"\n#include \"engine/Engine.h\"\n#include \"store/Table.h\"\n");
    write("ads/Banner.cpp", "#include \"services/TagManager.h\"\n#include \"store/Table.h\"\n#include \"model/Objects.h\"\n");
    write("extras/Clouds.cpp", "#include \"engine/Engine.h\"\n");
    const auto found = Violations(src, false);
    const std::set<std::string> got(found.begin(), found.end());
    const std::set<std::string> expected = {
        "store/Table.h:5: includes startup/AppDelegate.h: layer store may not include layer startup",
        "model/ProductData.cpp:3: includes play/Hud.h: layer model may not include layer play",
        "engine/Engine.cpp:2: includes store/Database.h: layer engine may not include layer store",
        "ads/Banner.cpp:3: includes model/Objects.h: layer ads may not include layer model",
        "extras/Clouds.cpp: folder extras has no place in the layer order",
    };
    EXPECT_EQ(got, expected) << Joined(found);
}

}  // namespace
