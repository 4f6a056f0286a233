// The 30 commands of the main window in their fixed order: the shortcut page lists the
// first 26 by position, and every name is a key of the settings section "ShortCut".
#pragma once

#include <iterator>

struct ActionRow
{
    const char *Name;
    const char16_t *Category;
    const char16_t *Caption;
    const char16_t *Hint; // nullptr: none
    int Tag;
};

// clang-format off
inline constexpr ActionRow kActionTable[] = {
    {"TodayAction",       u"移動",     u"■",                          u"今日の位置",              0},
    {"NxtDayAction",      u"移動",     u"NxtDayAction",               u"次の日に移動",            1},
    {"BefDayAction",      u"移動",     u"BefDayAction",               u"前の日に移動",           -1},
    {"NxtWekAction",      u"移動",     u"＞",                          u"次の週に移動",            2},
    {"BefWekAction",      u"移動",     u"＜",                          u"前の週に移動",           -2},
    {"NxtMonAction",      u"移動",     u"＞",                          u"次の月に移動",            3},
    {"BefMonAction",      u"移動",     u"＜",                          u"前の月に移動",           -3},
    {"NxtYearAction",     u"移動",     u">>",                         u"次の年に移動",            4},
    {"BefYearAction",     u"移動",     u"<<",                         u"前の年に移動",           -4},
    {"NxtFulAction",      u"移動",     u"次の満月 (&F)",               u"次の満月に移動",          0},
    {"NxtNewAction",      u"移動",     u"次の新月 (&N)",               u"次の新月に移動",          0},
    {"InpDateAction",     u"移動",     u"指定した日付へ(&J) ...",       u"指定した日付へ",          0},
    {"CntDay1Action",     u"移動",     u"まで(から)何日の日付1に移動",   u"まで(から)何日の指定日1へ", 0},
    {"CntDay2Action",     u"移動",     u"まで(から)何日の日付2に移動",   u"まで(から)何日の指定日2へ", 0},
    {"ChgMemo1Action",    u"切り換え", u"予定1",                       u"予定1に切り換え",         0},
    {"ChgMemo2Action",    u"切り換え", u"予定2",                       u"予定2に切り換え",         1},
    {"ChgMemo3Action",    u"切り換え", u"ChgMemo3Action",              u"記念日に切り換え",        2},
    {"ChgMemo4Action",    u"切り換え", u"暦情報",                      u"暦情報に切り換え",        3},
    {"ChgWeekAction",     u"切り換え", u"週間予定",                    u"週間予定画面に切り換え",  0},
    {"ChgMemoAction",     u"切り換え", u"メモ1",                       u"メモ画面1に切り換え",    10},
    {"ChgMemoYAction",    u"切り換え", u"ChgMemoYAction",              u"メモ画面2に切り換え",    11},
    {"ChgMemoZAction",    u"切り換え", u"ChgMemoZAction",              u"メモ画面3に切り換え",    12},
    {"ChgFindAction",     u"切り換え", u"ChgFindAction",               u"検索画面に切り換え",     20},
    {"TodayMsgAction",    u"その他",   u"本日のお知らせ",               u"本日のお知らせを表示",    0},
    {"CloseAction",       u"その他",   u"終了",                        u"ロルヴァンを終了",        0},
    {"HelpAction",        u"その他",   u"?",                          u"ヘルプ",                  0},
    {"StartFindAction",   u"内部",     u"開始",                        u"検索開始",                0},
    {"DatSavAction",      u"内部",     u"年以前のデータを整理",          nullptr,                   0},
    {"FindCopySelAction", u"内部",     u"選択項目をコピー(&C)",          nullptr,                   0},
    {"FindCopyAllAction", u"内部",     u"全ての項目をコピー(&A)",        nullptr,                   0},
};
// clang-format on
static_assert(std::size(kActionTable) == 30);
