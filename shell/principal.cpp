#include "principal.h"

#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "FirstRunSetup.h"
#include "Folders.h"
#include "Image.h"
#include "IniFile.h"
#include "LaunchMod.h"
#include "ListBox.h"
#include "Memo.h"
#include "OpenDialog.h"
#include "ProgramMessages.h"
#include "Settings.h"
#include "TGTAMod.h"
#include "Version.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>

namespace {

constexpr int FormLeft = 200;
constexpr int FormTop = 108;
constexpr int FormClientWidth = 386;
constexpr int FormClientHeight = 277;

const char* const DefaultPicture = ":/form/default.bmp";
// The program's icon, drawn from quorvane.svg, which the desktop entry names.
const char* const ProgramIcon = ":/form/quorvane.png";

// The entry LASTMOD names, -1 for none. A LASTMOD that cannot be read or is no
// integer was reported by the handler that read it first.
int InstalledEntry(const TIniFile& settings)
{
    try {
        return LastMod(settings);
    } catch (const Exception&) {
        return -1;
    }
}

} // namespace

bool ProgramFolderWritable()
{
    const std::string why = FolderWriteError(ProgramFolder());
    if (why.empty())
        return true;
    // A portable folder is the player's own: it cannot be swapped for another
    // without hiding its catalogue.
    ShowMessage(IsPortableFolder(ProgramFolder(), Application.ExeName())
                    ? MsgPortableFolderNotWritable(ProgramFolder(), why)
                    : MsgProgramFolderNotWritable(ProgramFolder(), why));
    return false;
}

const std::string FormCaption = [] {
    const std::string version = ProgramVersion;
    return ProgramName + " V " + version.substr(0, version.rfind('.'));
}();

void UseProgramIcon()
{
    QApplication::setWindowIcon(QIcon(ProgramIcon));
}

TForm1::TForm1()
    : TForm(FormLeft, FormTop, FormClientWidth, FormClientHeight),
      Screenshot(new TImage(Client())),
      ModList(new TListBox(Client())),
      Description(new TMemo(Client())),
      OpenDialog(new TOpenDialog)
{
    setFont(QFont("MS Sans Serif", 8));

    Mods1 = AddMenu("&Mods");
    AddaMOD1 = AddMenuItem(Mods1, "&Add a MOD", [this] { AddaMOD1Click(); });
    SavesofthisMOD1 = AddMenuItem(Mods1, "&Saves of this MOD...", [this] { SavesofthisMOD1Click(); });
    AddCatalogueCommands();
    About1 = AddMenu("&Help");
    About2 = AddMenuItem(About1, "&About", [this] { About2Click(); });

    SetBounds(ModList, 0, 0, 137, 273);
    ModList->setToolTip("Double click to run this MOD");
    ModList->OnClick = [this] { Application.Guard([this] { ModListClick(); }); };
    // However the launch ended, LASTMOD may have moved.
    ModList->OnDblClick = [this] {
        Application.Guard([this] { ModListDblClick(); });
        Application.Guard([this] { ShowInstalledMod(OpenSettings()); });
    };

    SetBounds(Description, 144, 0, 241, 81);

    SetBounds(Screenshot, 144, 88, 240, 185);
    Screenshot->SetPicture(QImage(DefaultPicture));

    setTabOrder(ModList, Description);
    ModList->setFocus();
    OnActivate = [this] { FormActivate(); };
}

TForm1::~TForm1()
{
    delete OpenDialog;
}

void TForm1::FormActivate()
{
    SetCaption(FormCaption);
    if (!ProgramFolderWritable()) {
        Application.Terminate();
        return;
    }
    TIniFile settings = OpenSettings();
    Game = ReadGameFolders(settings);
    if (SetupNeeded(Game)) {
        const auto recorded = FirstRunSetup(settings, *OpenDialog);
        if (!recorded)
            return;
        Game = *recorded;
    }
    StartUpCatalogue(Game, settings, *ModList);
    ShowInstalledMod(settings);
    StartedUp = true;
}

void TForm1::ShowInstalledMod(const TIniFile& settings)
{
    ModList->SetMarkedIndex(InstalledEntry(settings));
    if (ModList->ItemIndex() >= 0)
        ModListClick();
}

void TForm1::ModListClick()
{
    const int k = ModList->ItemIndex();
    auto& mod = static_cast<TGTAMod&>(*ModList->Objects(k));
    ShowModPicture(mod, *Screenshot);
    Description->Clear();
    if (k == ModList->MarkedIndex())
        Description->AddLine(TextInstalled);
    Description->AddLine(GetModDescription(mod));
}

void TForm1::About2Click()
{
    Dialogs().ShowAbout({ProgramName, ProgramVersion, ProgramFolder(), SettingsFileName(), Game.SaveFolder});
}

void ShowModPicture(TGTAMod& mod, TImage& image)
{
    if (mod.Picture.GetKind() != TPicture::Kind::Bitmap)
        mod.Picture.AssignEmptyBitmap();
    image.SetPicture(mod.Picture.Bitmap());
}

std::string GetModDescription(const TGTAMod& mod)
{
    return mod.DescriptionText;
}
