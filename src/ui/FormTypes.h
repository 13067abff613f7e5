// The kinds of frame, place and ending that a form can have.
#pragma once

#include "base/StoredValues.h"

namespace porvane
{
enum TFormBorderStyle
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin,
};

// One that can have an icon, and be minimized and maximized.
constexpr bool IsFullWindow(TFormBorderStyle style)
{
    return style == bsSingle || style == bsSizeable;
}

constexpr bool IsToolWindow(TFormBorderStyle style)
{
    return style == bsToolWindow || style == bsSizeToolWin;
}

constexpr bool IsSizeable(TFormBorderStyle style)
{
    return style == bsSizeable || style == bsSizeToolWin;
}

enum TBorderIcon
{
    biSystemMenu,
    biMinimize,
    biMaximize,
    biHelp,
};

using TBorderIcons = TSet<TBorderIcon>;

enum TFormStyle
{
    fsNormal,
    fsStayOnTop,
    // Lives inside the application's main form, which must be an fsMDIForm.
    fsMDIChild,
    fsMDIForm,
};

enum TWindowState
{
    wsNormal,
    wsMinimized,
    wsMaximized,
};

enum TPosition
{
    poDesigned,
    // The stored place is provisional: the form places itself when it is shown.
    poDefaultPosOnly,
};

enum TPrintScale
{
    poNone,
    poProportional,
    poPrintToFit,
};

enum TModalResult
{
    mrNone,
    mrOk,
    mrCancel,
};

enum TCloseAction
{
    caNone,
    caHide,
};

ValueNames NamesOf(TFormBorderStyle);
ValueNames NamesOf(TBorderIcon);
ValueNames NamesOf(TFormStyle);
ValueNames NamesOf(TPosition);
ValueNames NamesOf(TPrintScale);
ValueNames NamesOf(TModalResult);
}
