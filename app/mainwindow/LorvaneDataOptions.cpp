// The data page of the options: the data file, the backup folder, the calendar
// information file, merging another data file and moving past years into an archive.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "FileDialogs.h"
#include "KeyDownFilter.h"
#include "MergeArchive.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

void TLorvaneForm::ConnectDataOptions()
{
    const auto onClick = [this](const QString &name, void (TLorvaneForm::*handler)()) {
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, this, handler);
    };
    onClick(u"RefDataBtn"_s, &TLorvaneForm::RefDataBtnClick);
    onClick(u"RefBackupBtn"_s, &TLorvaneForm::RefBackupBtnClick);
    onClick(u"RefInfoBtn"_s, &TLorvaneForm::RefInfoBtnClick);
    onClick(u"MergeBtn"_s, &TLorvaneForm::MergeBtnClick);
    onClick(u"ICalExportBtn"_s, &TLorvaneForm::ICalExportBtnClick);
    onClick(u"ICalImportBtn"_s, &TLorvaneForm::ICalImportBtnClick);
    KeyDownFilter::Install(OptBackupDirEdit,
                           [this](QKeyEvent *event) { return OptBackupDirEditKeyDown(event); });
    KeyDownFilter::Install(OptInfFileEdit,
                           [this](QKeyEvent *event) { return OptInfFileEditKeyDown(event); });
    connect(SavYearComboBox, &QComboBox::currentIndexChanged, this,
            &TLorvaneForm::DatSavActionUpdate);
    DatSavActionUpdate();
}

// Another data file: the current one is written first (a rejected one never: its notes
// are offered to another file), then the chosen one is loaded; when it is refused, the
// previous file and its entries stay.
void TLorvaneForm::RefDataBtnClick()
{
    const QString path
        = ChooseTextFile(this, TextFileDialogKind::Open, u"予定データファイルの選択"_s, DataDir);
    if (path.isEmpty())
        return;
    if (!Store.DataFile().isEmpty())
        CommitWeek();
    DataDir = QFileInfo(path).absolutePath();
    const SaveOptions options = CurrentSaveOptions();
    if (Store.SwitchDataFile(path, options, SaveFileChooser())) {
        // The year list belongs to the entries now loaded.
        FillArchiveYears();
    }
    WatchDataFile();
    OptDatFileEdit->setText(Store.DataFile());
    DatSavActionUpdate();
    OptionChanged(OptDatFileEdit);
}

void TLorvaneForm::RefBackupBtnClick()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, u"バックアップ先の選択"_s, BackupDir);
    if (folder.isEmpty())
        return;
    BackupDir = folder;
    OptBackupDirEdit->setText(BackupDir);
}

// Delete clears the backup folder: no more backup copies.
bool TLorvaneForm::OptBackupDirEditKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete)
        return false;
    BackupDir.clear();
    OptBackupDirEdit->clear();
    OptBackupDirEdit->update();
    return true;
}

// A chosen file drops its first line unless that begins with "0" (a heading); a file
// that does not exist changes nothing.
void TLorvaneForm::RefInfoBtnClick()
{
    const QString path
        = ChooseTextFile(this, TextFileDialogKind::Open, u"拡張情報ファイルの選択"_s, DataDir);
    if (path.isEmpty())
        return;
    if (ChooseInfoFile(Info, path)) {
        ExtInfFile = path;
        OptInfFileEdit->setText(path);
    }
    OptionChanged(OptInfFileEdit);
}

bool TLorvaneForm::OptInfFileEditKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete)
        return false;
    ExtInfFile.clear();
    OptInfFileEdit->clear();
    OptInfFileEdit->update();
    Info.Clear();
    OptionChanged(OptInfFileEdit);
    return true;
}

void TLorvaneForm::MergeBtnClick()
{
    const QString path = ChooseTextFile(this, TextFileDialogKind::Open,
                                        u"マージするデータファイルの選択"_s, DataDir);
    if (path.isEmpty())
        return;
    const int count = Store.MergeEntryFile(path);
    if (count >= 1) {
        FillArchiveYears();
        OptionChanged(findChild<QPushButton *>(u"MergeBtn"_s));
    }
    ShowMergeResult(count);
}

// Moves the entries of the years before this year into the chosen file; the data file
// keeps this year, the years to come and the anniversaries.
void TLorvaneForm::DatSavExecute()
{
    const QString path = ChooseTextFile(this, TextFileDialogKind::Save,
                                        u"今年以前のデータを整理して保存"_s, DataDir);
    if (path.isEmpty())
        return;
    // The views must not go on showing the notes that have left the store.
    if (Store.ArchiveOldEntries(path, Today.Year, CurrentSaveOptions()))
        OptionChanged(Action(ActionId::DatSavAction));
}

void TLorvaneForm::DatSavActionUpdate()
{
    Action(ActionId::DatSavAction)
        ->setEnabled(!Store.DataFile().isEmpty() && SavYearComboBox->currentIndex() >= 0);
}

void TLorvaneForm::FillArchiveYears()
{
    SavYearComboBox->clear();
    SavYearComboBox->addItems(::FillArchiveYears(Store.Entries(), Today.Year));
    if (SavYearComboBox->count() > 0)
        SavYearComboBox->setCurrentIndex(0);
    DatSavActionUpdate();
}
