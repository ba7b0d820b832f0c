#include "principal.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "FirstRunSetup.h"
#include "Image.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Memo.h"
#include "OpenDialog.h"
#include "Settings.h"
#include "StartMod.h"
#include "StrToInt.h"
#include "TGTAMod.h"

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

} // namespace

TForm1::TForm1()
    : TForm(FormLeft, FormTop, FormClientWidth, FormClientHeight),
      Screenshot(new TImage(Client())),
      ModList(new TListBox(Client())),
      Description(new TMemo(Client())),
      OpenDialog(new TOpenDialog)
{
    setFont(QFont("MS Sans Serif", 8));
    setWindowIcon(QIcon(ProgramIcon));

    Mods1 = AddMenu("Mods");
    AddaMOD1 = AddMenuItem(Mods1, "Add a MOD", [this] { AddaMOD1Click(); });
    SavesofthisMOD1 = AddMenuItem(Mods1, "Saves of this MOD...", [this] { SavesofthisMOD1Click(); });
    About1 = AddMenu("Help");
    About2 = AddMenuItem(About1, "About", nullptr);

    SetBounds(ModList, 0, 0, 137, 273);
    ModList->setToolTip("Double click to run this MOD");
    ModList->OnClick = [this] { Application.Guard([this] { ModListClick(); }); };
    ModList->OnDblClick = [this] { Application.Guard([this] { ModListDblClick(); }); };
    ModList->AddPopupItem(SavesofthisMOD1);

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
    TIniFile settings = OpenSettings();
    Game = ReadGameFolders(settings);
    if (SetupNeeded(Game)) {
        const auto recorded = FirstRunSetup(settings, *OpenDialog);
        if (!recorded)
            return;
        Game = *recorded;
    }
    // A LASTMOD that is no integer is reported at start-up; each launch reads it again.
    StrToInt(settings.ReadString(SectionDescription, KeyLastMod, DefaultLastMod));
    LoadCatalogue(settings, *ModList);
    FinishInterruptedLaunch(Game, settings, *ModList);
}

void TForm1::ModListClick()
{
    const int k = ModList->ItemIndex();
    auto& mod = static_cast<TGTAMod&>(*ModList->Objects(k));
    ShowModPicture(mod, *Screenshot);
    Description->Clear();
    Description->AddLine(GetModDescription(mod));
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
