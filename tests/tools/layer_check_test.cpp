// The include check of game/'s rooms: a small tree of its own per case, and
// the real order with an upward include planted in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/layercheck/LayerCheck.h"
#include "tools/layercheck/LayerRules.h"

namespace lumora::layers {
namespace {

constexpr const char* kRules = R"(# test order
floor base
floor left right   # one floor, two rooms
floor popups/core
floor popups
)";

class LayerCheckTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's trees.
    // Clearing first removes what an earlier run with the same id may have left behind.
    LayerCheckTest() : m_Root(std::filesystem::temp_directory_path() / ("layer-check-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Root);
    }
    ~LayerCheckTest() override { std::filesystem::remove_all(m_Root); }

    // The stream is a temporary, so the text is flushed and closed when the statement ends and a
    // check right after it reads the whole file.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((m_Root / path).parent_path());
        std::ofstream(m_Root / path) << text;
    }
    // Uses EXPECT because gtest's ASSERT macros only work in functions returning void; a bad rule
    // text fails the test, yet the rules read so far still come back.
    [[nodiscard]] static LayerRules Rules(const std::string& text) {
        ParsedRules parsed = ParseLayerRules(text, "layers.txt");
        EXPECT_EQ(parsed.errors, std::vector<std::string>{});
        return parsed.rules;
    }
    [[nodiscard]] std::vector<std::string> Findings(const std::string& rules) const {
        return CheckIncludes(m_Root, Rules(rules)).findings;
    }

    std::filesystem::path m_Root;
};

// Four includes count: one each from Left.h, Left.cpp, PopManager.h and Video.cpp. The <string>
// and engine/ lines in Left.h are left out, as the count takes quoted game/ headers only.
TEST_F(LayerCheckTest, IncludesDownwardsAndWithinARoomPass) {
    Write("game/base/Words.h", "#pragma once\n");
    Write("game/left/Left.h", "#include \"game/base/Words.h\"\n#include <string>\n#include \"engine/core/Log.h\"\n");
    Write("game/left/deep/Left.cpp", "#include \"game/left/Left.h\"\n");
    Write("game/popups/core/PopManager.h", "#include \"game/right/Right.h\"\n");
    // The blanks around the # and the trailing comment check that the pattern accepts a loosely
    // written directive.
    Write("game/popups/video/Video.cpp", "  #  include \"game/popups/core/PopManager.h\" // the framework\n");
    const CheckResult result = CheckIncludes(m_Root, Rules(kRules));
    EXPECT_EQ(result.findings, std::vector<std::string>{});
    EXPECT_EQ(result.files, 5u);
    EXPECT_EQ(result.includes, 4u);
}

TEST_F(LayerCheckTest, EveryIncludeAgainstTheOrderIsNamedByFileAndLine) {
    const std::map<std::string, std::string> cases = {
        {"up", "game/base/Words.h:2: includes game/left/Left.h: up from room 'base' (floor 1) to room 'left' (floor 2)"},
        {"sideways",
         "game/left/Left.h:2: includes game/right/Right.h: sideways from room 'left' (floor 2) to room 'right' (floor 2)"},
        {"into a room's own inner room",
         "game/popups/core/PopManager.h:2: includes game/popups/video/Video.h: up from room 'popups/core' (floor 3) to "
         "room 'popups' (floor 4)"},
        {"outside every room", "game/left/Left.h:2: includes game/nowhere/X.h, which lies in no room"},
        {"a backend", "game/left/Left.h:2: game/ never includes a backend: engine/backends/sdl/SdlWindow.h"},
    };
    // Keyed by the same names as the cases above: first the file to write, then the header it
    // includes. A case without its entry here makes at() throw.
    const std::map<std::string, std::pair<std::string, std::string>> planted = {
        {"up", {"game/base/Words.h", "game/left/Left.h"}},
        {"sideways", {"game/left/Left.h", "game/right/Right.h"}},
        {"into a room's own inner room", {"game/popups/core/PopManager.h", "game/popups/video/Video.h"}},
        {"outside every room", {"game/left/Left.h", "game/nowhere/X.h"}},
        {"a backend", {"game/left/Left.h", "engine/backends/sdl/SdlWindow.h"}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // Each case needs an empty tree, or the file planted by the case before would add a second
        // finding.
        std::filesystem::remove_all(m_Root);
        const auto& [file, header] = planted.at(name);
        // Only the including file is written; the header need not exist, since the check judges
        // its path and never opens it.
        Write(file, "#pragma once\n#include \"" + header + "\"\n");
        EXPECT_EQ(Findings(kRules), std::vector<std::string>{expected});
    }
}

TEST_F(LayerCheckTest, AnAllowedExceptionPassesAndAStaleOneIsReported) {
    Write("game/base/Words.cpp", "#include \"game/left/Left.h\"\n");
    const std::string rules = std::string(kRules) +
                              "allow game/base/Words.cpp -> game/left/Left.h: the words name a left thing\n"
                              "allow game/base/Gone.cpp -> game/left/Left.h: no such include any more\n";
    EXPECT_EQ(Findings(rules), std::vector<std::string>{"game/layers.txt:7: the exception game/base/Gone.cpp -> "
                                                        "game/left/Left.h is no longer needed; remove it"});
}

TEST_F(LayerCheckTest, AFileOutsideEveryRoomIsReported) {
    // No include is needed for this finding: the file sits directly in game/, and its line is
    // given as 1 because the complaint is about the file itself.
    Write("game/Loose.cpp", "\n");
    EXPECT_EQ(Findings(kRules), std::vector<std::string>{"game/Loose.cpp:1: lies in no room of the stated order"});
}

TEST(LayerRulesTest, LinesThatDoNotReadAreErrorsWithTheirLine) {
    const ParsedRules parsed = ParseLayerRules("floor base\nfloor\nfloor base\nfloor /abs\n"
                                               "allow game/a.cpp game/b.h\nallow game/a.cpp -> game/b.h: \nstray words\n",
                                               "layers.txt");
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                                 "layers.txt:2: a floor without rooms",
                                 "layers.txt:3: room stated twice: base",
                                 "layers.txt:4: not a folder below game/: /abs",
                                 "layers.txt:5: expected \"allow FILE -> HEADER: reason\"",
                                 "layers.txt:6: an exception needs its reason",
                                 "layers.txt:7: neither a floor, an exception nor a comment",
                             }));
}

// The real order: the tree as it stands passes, and one upward include
// planted in a copy of it fails at its line.
TEST_F(LayerCheckTest, TheGameTreePassesAndFailsOnAPlantedUpwardInclude) {
    const std::filesystem::path source = LUMORA_SOURCE_DIR;
    // If the file can't be read the text stays empty, and Rules() fails the test on the "no floors
    // stated" error.
    std::ifstream in(source / "game" / "layers.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const LayerRules rules = Rules(text.str());
    // An empty list also means that every exception in the real rules is still used by some
    // include.
    EXPECT_EQ(CheckIncludes(source, rules).findings, std::vector<std::string>{});

    // The root has to exist first, because copy() creates only the last folder of its target path.
    std::filesystem::create_directories(m_Root);
    std::filesystem::copy(source / "game", m_Root / "game", std::filesystem::copy_options::recursive);
    // Appending keeps the file's own includes, so the planted line is the only change against the
    // tree that has just passed.
    std::ofstream(m_Root / "game" / "sdk" / "VelquinAdverManager.cpp", std::ios::app)
        << "#include \"game/popups/video/VideoPopUP.h\"\n";
    const std::vector<std::string> findings = CheckIncludes(m_Root, rules).findings;
    // Must be an ASSERT: the lines below index the first finding.
    ASSERT_EQ(findings.size(), 1u);
    // The line and floor numbers are left out of the comparison, since they move whenever the real
    // file or the real order changes.
    EXPECT_TRUE(findings[0].starts_with("game/sdk/VelquinAdverManager.cpp:")) << findings[0];
    EXPECT_NE(findings[0].find("up from room 'sdk'"), std::string::npos) << findings[0];
    EXPECT_NE(findings[0].find("to room 'popups'"), std::string::npos) << findings[0];
}

} // namespace
} // namespace lumora::layers
