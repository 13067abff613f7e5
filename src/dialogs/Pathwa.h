// The data-directory dialog. For as long as its form exists it also handles the application's exceptions.
#pragma once

#include "errors/Buff_FEHLBECH.h"
#include "ui/Application.h"
#include "ui/controls/Label.h"
#include "ui/files/DriveComboBox.h"

namespace porvane
{
class TfPathWahl : public TForm
{
public:
    explicit TfPathWahl(TComponent* owner);
    ~TfPathWahl() override;

    static bool IsSubDirOf(const std::string& base, const std::string& dir);

    TEdit* edDir = nullptr;
    TDirectoryListBox* dlbExpDir = nullptr;
    TDriveComboBox* dcbDrive = nullptr;
    TBitBtn* btOK = nullptr;
    TBitBtn* btCancel = nullptr;
    TScaler* Scaler1 = nullptr;
    TLabel* Drive = nullptr;
    TLabel* Directory = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TTarnCaption* TarnCaption1 = nullptr;
    TButton* btHelp = nullptr;

    // False accepts only directories below FBaseDir.
    bool FAllowNonSubDirs = false;
    // Where the dialog starts, and after OK the directory that was confirmed.
    std::string FPath;
    std::string FBaseDir;

private:
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void dlbExpDirChange(TObject* sender);
    void edDirExit(TObject* sender);
    // The button's modal result ends the dialog, and FormCloseQuery decides.
    void btOKClick(TObject* /*sender*/) {}
    void btHelpClick(TObject* sender);
    void Scaler1Scale(bool upwards, bool& cancelScaling);
    static void AppException(TObject* sender, const std::exception& error);

    bool FUseGradientBar = false;
    TExceptionEvent FPreviousHandler;
};

// The live forms; null between the library's calls.
inline TfPathWahl* fPathWahl = nullptr;
inline TfErrMess* fErrMess = nullptr;

// A message of MeldProg in the live error box, titled "Error". The first waits for the user, the second does not.
void ShowErrorAndWait(const std::string& code);
void ShowErrorOnTop(const std::string& code);
}
