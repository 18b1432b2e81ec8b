/*
 * Checks that packed text is restored byte for byte, shrinks well and packs the same way each
 * time, and that a missing or damaged file gives nullopt. Each test has a temporary folder of its
 * own.
 */
#include "artwork/PackedText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace tw {
namespace {

class PackedText : public testing::Test {
protected:
    // The folder may not exist if nothing was stored; remove_all accepts that.
    ~PackedText() override { std::filesystem::remove_all(folder_); }

    std::string store(const std::string& bytes) {
        std::filesystem::create_directories(folder_);
        std::ofstream(name() + std::string(packedEnding), std::ios::binary) << bytes;
        return name();
    }
    std::string name() const { return folder_ / "index.txt"; }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("packed-text-" + std::to_string(std::random_device{}()));
};

TEST_F(PackedText, ComesBackAsItWentIn) {
    std::string large;
    // 100,003 is prime, so the 100,000 numbers all differ and come in scattered order: 0, 7919,
    // 15838 and so on.
    for (int line = 0; line < 100'000; ++line)
        large += "prop" + std::to_string(line * 7919 % 100'003) + " 0a1b\n";
    // The length 4 is given because the text holds a null byte, where a plain literal would end.
    for (const std::string& text : {std::string(), std::string("a\0b\n", 4), large}) {
        EXPECT_EQ(packText(text), packText(text)) << "an unchanged file would be rewritten";
        EXPECT_EQ(packedText(store(packText(text))), text);
    }
    EXPECT_LT(packText(large).size(), large.size() / 3);
}

TEST_F(PackedText, IsNothingWhenMissingOrDamaged) {
    EXPECT_EQ(packedText(name()), std::nullopt);
    const std::string packed = packText("children: []\n");
    // One byte too few, one too many, and text that was never packed.
    for (const std::string& damaged :
         {packed.substr(0, packed.size() - 1), packed + "x", std::string("children: []\n")})
        EXPECT_EQ(packedText(store(damaged)), std::nullopt);
}

} // namespace
} // namespace tw
