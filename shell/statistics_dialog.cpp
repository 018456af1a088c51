// "IDD_STATS": the figures of the games played, and the guesses of the solved
// puzzles as a bar chart drawn with GDI.
#include <string>

#include "core/puzzle_commands.h"
#include "core/texts.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"
#include "shell/gdi_canvas.h"

namespace {

// The figures the dialog opened with; the chart is drawn from them.
StatisticsFigures shown{};

// Writes the value in decimal; a negative value shows with its minus sign.
void SetNumber(HWND dialog, int control, int32_t value) {
    SetDlgItemTextA(dialog, control, std::to_string(value).c_str());
}

void FillFigures(HWND dialog) {
    // Kept at file scope because WM_DRAWITEM arrives after WM_INITDIALOG, so the chart is drawn
    // from the same snapshot as the numbers.
    shown = CurrentStatistics();
    const struct {
        int label;
        const char* text;
    } labels[] = {
        {IDC_STATISTICS_PLAYED_LABEL, Texts::StatisticsPlayed},
        {IDC_STATISTICS_SOLVED_LABEL, Texts::StatisticsSolved},
        {IDC_STATISTICS_CURRENT_STREAK_LABEL, Texts::StatisticsCurrentStreak},
        {IDC_STATISTICS_LONGEST_STREAK_LABEL, Texts::StatisticsLongestStreak},
        {IDC_STATISTICS_BEST_TIME_LABEL, Texts::StatisticsBestTime},
        {IDC_STATISTICS_MEDIAN_TIME_LABEL, Texts::StatisticsMedianTime},
        {IDC_STATISTICS_CHART_TITLE, Texts::StatisticsChartTitle},
    };
    // The labels and the chart title come from Texts, overwriting whatever text the dialog
    // template holds.
    for (const auto& label : labels) {
        SetDlgItemTextA(dialog, label.label, label.text);
    }
    SetNumber(dialog, IDC_STATISTICS_PLAYED, shown.played);
    SetNumber(dialog, IDC_STATISTICS_SOLVED, shown.solved);
    SetNumber(dialog, IDC_STATISTICS_CURRENT_STREAK, shown.currentStreak);
    SetNumber(dialog, IDC_STATISTICS_LONGEST_STREAK, shown.longestStreak);
    SetDlgItemTextA(dialog, IDC_STATISTICS_TIMES_FOR, StatisticsTimesFor().c_str());
    // The best and median times go through StatisticsTime rather than SetNumber, so they show as
    // formatted times, not raw seconds.
    SetDlgItemTextA(dialog, IDC_STATISTICS_BEST_TIME, StatisticsTime(shown.bestSeconds).c_str());
    SetDlgItemTextA(dialog, IDC_STATISTICS_MEDIAN_TIME,
                    StatisticsTime(shown.medianSeconds).c_str());
}

// One bar per step of guesses per word (GuessBars of them), its height in
// proportion to the tallest; the steps under the bars, each bar's number of
// puzzles above it.
void DrawChart(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const RECT area = item.rcItem;
    // The control is owner-drawn, so the whole item rectangle is cleared with the button-face
    // colour before anything is drawn.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    // Uses the control's own font so the labels match the dialog; the previous font is put back at
    // the end.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(
                                           SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int line = metrics.tmHeight;
    const int width = area.right - area.left;
    // Integer division leaves up to GuessBars - 1 pixels unused on the right. For example, a width
    // of 300 with 6 bars gives 50-pixel slots.
    const int slot = width / GuessBars;
    // One text line plus 2 pixels below the baseline holds the step labels, and the same space
    // above top holds the tallest bar's count.
    const int baseline = area.bottom - line - 2;
    const int top = area.top + line + 2;
    const int tallest = TallestGuessBar(shown);

    HBRUSH barBrush = CreateSolidBrush(ColourOf(GuessBarRgb));
    for (int32_t bar = 0; bar < GuessBars; ++bar) {
        const int count = shown.guessBars[bar];
        const int left = area.left + bar * slot;
        // Heights scale against the tallest bar. For example, 100 pixels between top and baseline,
        // a count of 3 and a tallest of 6 gives a height of 50.
        const int height = (baseline - top) * count / tallest;
        // Each bar is inset 2 pixels on either side so neighbouring bars do not touch.
        RECT barRect{left + 2, baseline - height, left + slot - 2, baseline};
        if (height > 0) {
            FillRect(dc, &barRect, barBrush);
        }
        const std::string label = GuessBarLabel(bar);
        RECT labelRect{left, baseline + 2, left + slot, area.bottom};
        DrawTextA(dc, label.c_str(), -1, &labelRect, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
        if (count > 0) {
            const std::string number = std::to_string(count);
            // The count sits in a one-line band directly above its bar's top.
            RECT countRect{left, baseline - height - line, left + slot, baseline - height};
            DrawTextA(dc, number.c_str(), -1, &countRect, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
        }
    }
    // One brush serves every bar and is deleted only after the loop.
    DeleteObject(barBrush);
    HPEN pen = CreatePen(PS_SOLID, 1, ColourOf(GuessAxisRgb));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, area.left, baseline, nullptr);
    // The axis spans exactly the bar slots, so it stops short of any leftover pixels on the right.
    LineTo(dc, area.left + slot * GuessBars, baseline);
    // The old pen is selected back before DeleteObject, because a pen still selected into a device
    // context should not be deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldFont);
}

}  // namespace

INT_PTR CALLBACK StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        FillFigures(dialog);
        CentreOverOwner(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Owner-drawn items other than the chart are reported unhandled.
        if (item->CtlID != IDC_STATISTICS_CHART) {
            return FALSE;
        }
        DrawChart(*item);
        return TRUE;
    }
    case WM_COMMAND:
        // The bool from EndOnOkOrCancel becomes TRUE or FALSE, so commands other than OK and
        // Cancel are left unhandled.
        return EndOnOkOrCancel(dialog, wParam);
    }
    return FALSE;
}

void OpenStatisticsDialog() {
    // Opened through RunDialog with this file's dialog procedure.
    RunDialog(RESOURCE_NAME(DLG_STATISTICS), StatisticsDialogProc);
}
