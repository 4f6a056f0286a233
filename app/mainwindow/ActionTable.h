// The 31 commands of the main window in their fixed order: the shortcut page lists the
// first 27 by position (up to the first internal one), and every name is a key of the
// settings section "ShortCut". PrintAction came after the first 30 and stands before the
// internal ones so that the shortcut page lists it; a settings file without its key gives
// it no shortcut, as for any other action.
#pragma once

#include "LorvaneForm.h"

#include <cstddef>
#include <iterator>

class QAction;

enum class ActionId : int {
    TodayAction,
    NxtDayAction,
    BefDayAction,
    NxtWekAction,
    BefWekAction,
    NxtMonAction,
    BefMonAction,
    NxtYearAction,
    BefYearAction,
    NxtFulAction,
    NxtNewAction,
    InpDateAction,
    CntDay1Action,
    CntDay2Action,
    ChgMemo1Action,
    ChgMemo2Action,
    ChgMemo3Action,
    ChgMemo4Action,
    ChgWeekAction,
    ChgMemoAction,
    ChgMemoYAction,
    ChgMemoZAction,
    ChgFindAction,
    TodayMsgAction,
    CloseAction,
    HelpAction,
    PrintAction,
    StartFindAction,
    DatSavAction,
    FindCopySelAction,
    FindCopyAllAction,
};

struct ActionRow
{
    ActionId Id;
    const char *Name;
    const char16_t *Category;
    const char16_t *Caption;
    const char16_t *Hint; // nullptr: none
    int Tag;
    // What the action runs: its own handler, or a handler shared by several actions that
    // reads the sender's Tag.
    void (TLorvaneForm::*Execute)();
    void (TLorvaneForm::*ExecuteFor)(QAction *sender);
};

// A class, so that the table may name the window's private handlers.
struct LorvaneActions
{
    // clang-format off
    static constexpr ActionRow kTable[] = {
        {ActionId::TodayAction, "TodayAction", u"移動", u"■", u"今日の位置", 0,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::NxtDayAction, "NxtDayAction", u"移動", u"NxtDayAction", u"次の日に移動", 1,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::BefDayAction, "BefDayAction", u"移動", u"BefDayAction", u"前の日に移動", -1,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::NxtWekAction, "NxtWekAction", u"移動", u"＞", u"次の週に移動", 2,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::BefWekAction, "BefWekAction", u"移動", u"＜", u"前の週に移動", -2,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::NxtMonAction, "NxtMonAction", u"移動", u"＞", u"次の月に移動", 3,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::BefMonAction, "BefMonAction", u"移動", u"＜", u"前の月に移動", -3,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::NxtYearAction, "NxtYearAction", u"移動", u">>", u"次の年に移動", 4,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::BefYearAction, "BefYearAction", u"移動", u"<<", u"前の年に移動", -4,
         nullptr, &TLorvaneForm::MoveBtnClick},
        {ActionId::NxtFulAction, "NxtFulAction", u"移動", u"次の満月 (&F)", u"次の満月に移動", 0,
         &TLorvaneForm::NxtFulActionExecute, nullptr},
        {ActionId::NxtNewAction, "NxtNewAction", u"移動", u"次の新月 (&N)", u"次の新月に移動", 0,
         &TLorvaneForm::NxtNewActionExecute, nullptr},
        {ActionId::InpDateAction, "InpDateAction", u"移動", u"指定した日付へ(&J) ...", u"指定した日付へ", 0,
         &TLorvaneForm::InpDateActionExecute, nullptr},
        {ActionId::CntDay1Action, "CntDay1Action", u"移動", u"まで(から)何日の日付1に移動", u"まで(から)何日の指定日1へ", 0,
         nullptr, &TLorvaneForm::ChgDateExecute},
        {ActionId::CntDay2Action, "CntDay2Action", u"移動", u"まで(から)何日の日付2に移動", u"まで(から)何日の指定日2へ", 0,
         nullptr, &TLorvaneForm::ChgDateExecute},
        {ActionId::ChgMemo1Action, "ChgMemo1Action", u"切り換え", u"予定1", u"予定1に切り換え", 0,
         nullptr, &TLorvaneForm::ChgMemoActionExecute},
        {ActionId::ChgMemo2Action, "ChgMemo2Action", u"切り換え", u"予定2", u"予定2に切り換え", 1,
         nullptr, &TLorvaneForm::ChgMemoActionExecute},
        {ActionId::ChgMemo3Action, "ChgMemo3Action", u"切り換え", u"ChgMemo3Action", u"記念日に切り換え", 2,
         nullptr, &TLorvaneForm::ChgMemoActionExecute},
        {ActionId::ChgMemo4Action, "ChgMemo4Action", u"切り換え", u"暦情報", u"暦情報に切り換え", 3,
         nullptr, &TLorvaneForm::ChgMemoActionExecute},
        {ActionId::ChgWeekAction, "ChgWeekAction", u"切り換え", u"週間予定", u"週間予定画面に切り換え", 0,
         nullptr, &TLorvaneForm::ChgTabActionExecute},
        {ActionId::ChgMemoAction, "ChgMemoAction", u"切り換え", u"メモ1", u"メモ画面1に切り換え", 10,
         nullptr, &TLorvaneForm::ChgTabActionExecute},
        {ActionId::ChgMemoYAction, "ChgMemoYAction", u"切り換え", u"ChgMemoYAction", u"メモ画面2に切り換え", 11,
         nullptr, &TLorvaneForm::ChgTabActionExecute},
        {ActionId::ChgMemoZAction, "ChgMemoZAction", u"切り換え", u"ChgMemoZAction", u"メモ画面3に切り換え", 12,
         nullptr, &TLorvaneForm::ChgTabActionExecute},
        {ActionId::ChgFindAction, "ChgFindAction", u"切り換え", u"ChgFindAction", u"検索画面に切り換え", 20,
         nullptr, &TLorvaneForm::ChgTabActionExecute},
        {ActionId::TodayMsgAction, "TodayMsgAction", u"その他", u"本日のお知らせ", u"本日のお知らせを表示", 0,
         nullptr, &TLorvaneForm::TodayMsgActionExecute},
        {ActionId::CloseAction, "CloseAction", u"その他", u"終了", u"ロルヴァンを終了", 0,
         &TLorvaneForm::CloseActionExecute, nullptr},
        {ActionId::HelpAction, "HelpAction", u"その他", u"?", u"ヘルプ", 0,
         &TLorvaneForm::HelpActionExecute, nullptr},
        {ActionId::PrintAction, "PrintAction", u"その他", u"印刷(&P) ...", u"カレンダーを印刷", 0,
         &TLorvaneForm::PrintActionExecute, nullptr},
        {ActionId::StartFindAction, "StartFindAction", u"内部", u"開始", u"検索開始", 0,
         &TLorvaneForm::StartFindActionExecute, nullptr},
        {ActionId::DatSavAction, "DatSavAction", u"内部", u"年以前のデータを整理", nullptr, 0,
         &TLorvaneForm::DatSavExecute, nullptr},
        {ActionId::FindCopySelAction, "FindCopySelAction", u"内部", u"選択項目をコピー(&C)", nullptr, 0,
         &TLorvaneForm::FindCopySelActionExecute, nullptr},
        {ActionId::FindCopyAllAction, "FindCopyAllAction", u"内部", u"全ての項目をコピー(&A)", nullptr, 0,
         &TLorvaneForm::FindCopyAllActionExecute, nullptr},
    };
    // clang-format on
};

static_assert(std::size(LorvaneActions::kTable) == 31);

// The rows are in the order of the ids.
constexpr bool ActionRowsInIdOrder()
{
    for (std::size_t i = 0; i < std::size(LorvaneActions::kTable); ++i) {
        if (static_cast<std::size_t>(LorvaneActions::kTable[i].Id) != i)
            return false;
    }
    return true;
}
static_assert(ActionRowsInIdOrder());
