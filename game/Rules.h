#pragma once

#include <cstddef>
#include <cstdint>

namespace zupel {

// Size of the word-list tables `lines` and `order` (index 0 to 4096).
inline constexpr std::size_t kTableSize = 4097;

// Difficulty values: life lost per miss point, miss points per wrong key.
inline constexpr std::int32_t kNormalLifeCost = 2;
inline constexpr std::int32_t kNormalMissStep = 2;
inline constexpr std::int32_t kHardLifeCost = 4;
inline constexpr std::int32_t kHardMissStep = 1;

inline constexpr std::int32_t kFirstLevel = 1;
inline constexpr std::int32_t kLevelCount = 6;
// The level after the last one: reaching it is the game clear.
inline constexpr std::int32_t kGameClearLevel = kLevelCount + 1;

// Stored pictures: levels 1 to 6 are 0 to 5, then the game clear and the game over.
inline constexpr int kGameClearPicture = 6;
inline constexpr int kGameOverPicture = 7;
inline constexpr int kStoredPictureCount = 8;

// Top edge, in twips, that puts a text line wholly below the client area.
inline constexpr float kHiddenLineTop = 3600.0f;

// A finished entry's rating starts from this, plus its length, less its miss points.
inline constexpr std::int32_t kRatingBase = 20;
// Bar growth per character beyond twice the level, in twips.
inline constexpr std::int32_t kProgressPerChar = 10;

} // namespace zupel
