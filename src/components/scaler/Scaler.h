// The form scaler. It records the screen and the font that its form is designed on, and scales the form to the actual
// ones when it is loaded.
#pragma once

#include "base/Component.h"
#include "components/scaler/ScalerTypes.h"

namespace porvane
{
class TCustomGrid;
class TForm;
class TScalePanel;

// Does nothing unless its owner is a form.
class TCustomScaler : public TComponent
{
public:
    explicit TCustomScaler(TComponent* owner);

    void Publish(TFiler& filer) override;
    void DefineProperties(TFiler& filer) override;
    void Loaded() override;

    // Raised during the load when the screen is not as wide as the design screen; LimitScale presets the answer.
    TOnScale OnScale;
    TScalerLimitScaling LimitScale = TScalerLimitScaling::No;
    // True has the contents and the height follow when the form's width changes.
    bool ScaleRuntime = false;
    THcorrection GridScaleWidth = THcorrection::CorrectAtLeft;
    TVcorrection GridScaleHeight = TVcorrection::CorrectAtTop;
    TVcorrection NoteBookScaleHeight = TVcorrection::CorrectAtTop;

protected:
    virtual void ScaleGrid(TCustomGrid& grid);

    // Lets the form say what a grid is made of, in place of the scaler's guess.
    TOnGridScale OnGridScale;

private:
    TForm* Form() const;
    void FetchTextMetrics();
    int ZeroWidth() const;

    void DesignResize(TObject* sender);
    void TakeClientSize();
    void ScaleToScreen();
    bool ScalingCancelled(int screenWidth, double fontRatio);
    void RuntimeResize(TObject* sender);
    void ScaleToWidth(int width);
    void AdjustComponents();
    void AdjustComponent(TComponent& component);

    void ReadFormFontWidth(TReader& reader) { FormFontWidth = reader.ReadInteger(); }
    void ReadFormFontHeight(TReader& reader) { FormFontHeight = reader.ReadInteger(); }
    void ReadClientHeight(TReader& reader) { ClientHeight = reader.ReadInteger(); }
    void ReadClientWidth(TReader& reader) { ClientWidth = reader.ReadInteger(); }
    void ReadXdevelop(TReader& reader) { Xdevelop = reader.ReadInteger(); }
    void ReadYdevelop(TReader& reader) { Ydevelop = reader.ReadInteger(); }
    void ReadScrollWidth(TReader& reader) { ScrollWidth = reader.ReadInteger(); }
    void ReadScrollHeight(TReader& reader) { ScrollHeight = reader.ReadInteger(); }

    void WriteFormFontWidth(TWriter& writer);
    void WriteFormFontHeight(TWriter& writer);
    void WriteClientHeight(TWriter& writer) { writer.WriteInteger(ClientHeight); }
    void WriteClientWidth(TWriter& writer) { writer.WriteInteger(ClientWidth); }
    void WriteXdevelop(TWriter& writer) { writer.WriteInteger(Xdevelop); }
    void WriteYdevelop(TWriter& writer) { writer.WriteInteger(Ydevelop); }
    void WriteScrollWidth(TWriter& writer) { writer.WriteInteger(ScrollWidth); }
    void WriteScrollHeight(TWriter& writer) { writer.WriteInteger(ScrollHeight); }

    // The design values, as the form's resource stores them.
    int FormFontWidth = 0;
    int FormFontHeight = 0;
    int ClientHeight = 0;
    int ClientWidth = 0;
    int Xdevelop = 0;
    int Ydevelop = 0;
    int ScrollWidth = 0;
    int ScrollHeight = 0;

    TScalePanel* FScalerW = nullptr;
    // Only while designing.
    TScalePanel* FScalerH = nullptr;
    int FFrameWidth = 0;
    int FFrameHeight = 0;
    // The form's outer size when the probe last reported.
    int FLastWidth = 0;
    int FLastHeight = 0;
    int FTargetWidth = 0;
    double FScaleExcess = 0;
    TEXTMETRICA FTextMetrics{};
    // The probe also reports what the scaler itself does to the form.
    bool FScaling = false;
};

class TScaler : public TCustomScaler
{
public:
    using TCustomScaler::OnGridScale;
    using TCustomScaler::TCustomScaler;

    void Publish(TFiler& filer) override;
};
}
