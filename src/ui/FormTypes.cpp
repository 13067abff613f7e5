#include "ui/FormTypes.h"

namespace porvane
{
ValueNames NamesOf(TFormBorderStyle)
{
    return {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
}

ValueNames NamesOf(TBorderIcon)
{
    return {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
}

ValueNames NamesOf(TFormStyle)
{
    return {"fsNormal", "fsStayOnTop", "fsMDIChild", "fsMDIForm"};
}

ValueNames NamesOf(TPosition)
{
    return {"poDesigned", "poDefaultPosOnly"};
}

ValueNames NamesOf(TPrintScale)
{
    return {"poNone", "poProportional", "poPrintToFit"};
}

ValueNames NamesOf(TModalResult)
{
    return {"mrNone", "mrOk", "mrCancel"};
}
}
