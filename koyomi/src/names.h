// names.h: the library's texts as Shift-JIS (code page 932) bytes, each beside its
// Japanese, and the one buffer they are returned in.
#pragma once

#include "query_state.h"

#include <iterator>
#include <string_view>

namespace koyomi {

// clang-format off
// The six-day cycle, from 先勝.
constexpr const char *kRokuyoNames[] = {
    "\x90\xE6\x8F\x9F",          // 先勝
    "\x97\x46\x88\xF8",          // 友引
    "\x90\xE6\x95\x89",          // 先負
    "\x95\xA7\x96\xC5",          // 仏滅
    "\x91\xE5\x88\xC0",          // 大安
    "\x90\xD4\x8C\xFB",          // 赤口
};
static_assert(std::size(kRokuyoNames) == 6);

// Solar terms and seasonal days by term index; 27 means no term on the day.
constexpr const char *kSekkiNames[] = {
    "\x93\x79\x97\x70",          // 土用
    "\x97\xA7\x8F\x74",          // 立春
    "\x89\x4A\x90\x85",          // 雨水
    "\x8C\x5B\xE5\xAD",          // 啓蟄
    "\x8F\x74\x95\xAA",          // 春分
    "\x90\xB4\x96\xBE",          // 清明
    "\x8D\x92\x89\x4A",          // 穀雨
    "\x97\xA7\x89\xC4",          // 立夏
    "\x8F\xAC\x96\x9E",          // 小満
    "\xE4\x8A\x8E\xED",          // 芒種
    "\x89\xC4\x8E\x8A",          // 夏至
    "\x8F\xAC\x8F\x8B",          // 小暑
    "\x91\xE5\x8F\x8B",          // 大暑
    "\x97\xA7\x8F\x48",          // 立秋
    "\x8F\x88\x8F\x8B",          // 処暑
    "\x94\x92\x98\x49",          // 白露
    "\x8F\x48\x95\xAA",          // 秋分
    "\x8A\xA6\x98\x49",          // 寒露
    "\x91\x9A\x8D\x7E",          // 霜降
    "\x97\xA7\x93\x7E",          // 立冬
    "\x8F\xAC\x90\xE1",          // 小雪
    "\x91\xE5\x90\xE1",          // 大雪
    "\x93\x7E\x8E\x8A",          // 冬至
    "\x8F\xAC\x8A\xA6",          // 小寒
    "\x91\xE5\x8A\xA6",          // 大寒
    "\x93\xFC\x94\x7E",          // 入梅
    "\x94\xBC\x89\xC4\x90\xB6",  // 半夏生
    "\x81\x7C\x81\x7C",          // －－
};
static_assert(std::size(kSekkiNames) == 28);

// Heavenly stems, then "?" for an index the cycle never gives.
constexpr const char *kStemNames[] = {
    "\x8D\x62",                  // 甲
    "\x89\xB3",                  // 乙
    "\x95\xB8",                  // 丙
    "\x92\x9A",                  // 丁
    "\x95\xE8",                  // 戊
    "\x8C\xC8",                  // 己
    "\x8D\x4D",                  // 庚
    "\x90\x68",                  // 辛
    "\x90\x70",                  // 壬
    "\xE1\xA1",                  // 癸
    "?",                         // ?
};
static_assert(std::size(kStemNames) == 11);

// Earthly branches, then "?".
constexpr const char *kBranchNames[] = {
    "\x8E\x71",                  // 子
    "\x89\x4E",                  // 丑
    "\x93\xD0",                  // 寅
    "\x89\x4B",                  // 卯
    "\x92\x43",                  // 辰
    "\x96\xA4",                  // 巳
    "\x8C\xDF",                  // 午
    "\x96\xA2",                  // 未
    "\x90\x5C",                  // 申
    "\x93\xD1",                  // 酉
    "\x9C\xFA",                  // 戌
    "\x88\xE5",                  // 亥
    "?",                         // ?
};
static_assert(std::size(kBranchNames) == 13);

// Nine stars, then "??".
constexpr const char *kStarNames[] = {
    "\x88\xEA\x94\x92\x90\x85\x90\xAF",// 一白水星
    "\x93\xF1\x8D\x95\x93\x79\x90\xAF",// 二黒土星
    "\x8E\x4F\x95\xC9\x96\xD8\x90\xAF",// 三碧木星
    "\x8E\x6C\x97\xCE\x96\xD8\x90\xAF",// 四緑木星
    "\x8C\xDC\x89\xA9\x93\x79\x90\xAF",// 五黄土星
    "\x98\x5A\x94\x92\x8B\xE0\x90\xAF",// 六白金星
    "\x8E\xB5\x90\xD4\x8B\xE0\x90\xAF",// 七赤金星
    "\x94\xAA\x94\x92\x93\x79\x90\xAF",// 八白土星
    "\x8B\xE3\x8E\x87\x89\xCE\x90\xAF",// 九紫火星
    "??",                        // ??
};
static_assert(std::size(kStarNames) == 10);

// clang-format on

constexpr int kNoTermIndex = 27; // "－－"
static_assert(std::size(kSekkiNames) == kNoTermIndex + 1);

// The name at index, or the table's last entry ("?", "??") for an index outside it,
// so that no index can read past a table.
template<std::size_t N> constexpr const char *NameAt(const char *const (&names)[N], long long index)
{
    return index >= 0 && index < static_cast<long long>(N) ? names[index] : names[N - 1];
}

// Copies the concatenated texts into State.TextBuffer, NUL-terminated, and returns it.
char *WriteText(std::string_view first, std::string_view second = {});

} // namespace koyomi
