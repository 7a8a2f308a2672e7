/*
 * Holds the display dialog's texts as one constant table for each language and picks a table by
 * language number. The tables have static storage, so the reference that Of returns stays valid
 * while the program runs. Fields are set by name, and one left out would keep the empty string of
 * its declaration.
 */
#include "engine/app/dialogs/hw_config_texts.h"

#include "engine/platform/text/language.h"

namespace {

// Also the fallback table. The details run from low to high, since the dialog indexes them by
// level. Marked letters must differ within a page, because each control checks its own letter and
// two with the same one would both react. Pages may share letters, as only the open page is drawn.
constexpr HwConfigTexts kEnglishTexts = {
    .exit = "Exit",
    .play = "Play",
    .generalTab = "General",
    .videoTab = "Video",
    .developerTab = "Debug / Developer",
    .detailGroup = "Default Detail Level",
    .detailHelp =
        "This detail level will be used when creating new profiles.  Choose the option that best matches your system.  "
        "Detail levels can then be adjusted in-game.",
    .alwaysShow = "Always Show This Config Menu",
    .alwaysShowHelp =
        "Uncheck this option to skip this menu in the future.  You can run this menu again later by selecting Change "
        "Hardware in the Options menu of the game.",
    .details = {"&LOW: 1.5GHz PC with integrated 3D graphics.  Limited to 16-bit color.",
                "&MEDIUM: 1.5 GHz PC with basic 3D video card.", "&HIGH: 2.5 GHz PC with cutting-edge 3D video card."},
    .windowed = "Run &Windowed",
    .vsync = "Lock to &Vsync",
    .softwareTl = "&Force Software TL",
};

// Names are in the order in which the struct declares them, which C++ demands of designated
// initialisers.
constexpr HwConfigTexts kGermanTexts = {
    .exit = "Beenden",
    .play = "Spielen",
    .generalTab = "Allgemeines",
    .videoTab = "Video",
    .developerTab = "Debug / Spieleentwickler",
    .detailGroup = "Standarddetaillevel",
    .detailHelp =
        "Dieser Detaillevel wird bei der Profilerstellung verwendet. Wähle die für dein System beste Option. Der "
        "Detaillevel kann während des Spiels geändert werden.",
    .alwaysShow = "Immer das Konfigmenü anzeigen",
    .alwaysShowHelp =
        "Deaktiviere diese Option, um dieses Menü künftig zu überspringen. Das Menü kann später über die Funktion "
        "\"Hardware ändern\" im Optionsmenü geöffnet werden.",
    .details = {"&NIEDRIG: 900 MHz PC mit älterer 3D-Grafikkarte.", "&MITTEL: 1.5 GHz PC mit Standard-3D-Grafikkarte.",
                "&HOCH: 2.5 GHz PC mit neuester 3D-Grafikkarte."},
    .windowed = "Laufen im &Fenster",
    .vsync = "Verbinden mit &Vsync",
    .softwareTl = "&Software TL",
};

// A marked letter must be plain ASCII, as the dialog looks at the single char after the '&'. An
// accented letter such as 'é' takes two bytes in UTF-8, so it cannot be one.
constexpr HwConfigTexts kFrenchTexts = {
    .exit = "Quitter",
    .play = "Jouer",
    .generalTab = "Général",
    .videoTab = "Vidéo",
    .developerTab = "Débug / Développeur",
    .detailGroup = "Niv. détail par défaut",
    .detailHelp =
        "Ce niveau de détail sera utilisé dans la création de nouveaux profils. Choisissez l'option correspondant le "
        "mieux à votre système. Les niveaux sont ajustables dans le jeu.",
    .alwaysShow = "Toujours afficher menu config.",
    .alwaysShowHelp =
        "Décochez cette option pour ne plus afficher ce menu. Vous pourrez le rouvrir en choisissant Changer de "
        "matériel dans le menu Options du jeu.",
    .details = {"&BAS: PC à 900 Mhz avec carte 3D ancienne.", "&MOYEN: PC à 1,5 GHz avec carte 3D de base.",
                "&HAUT: PC à 2,5 GHz avec carte 3D sophistiquée"},
    .windowed = "Exécuté dans la &fenêtre",
    .vsync = "Entrelacer &Vsync",
    .softwareTl = "&Logiciels TL",
};

}  // namespace

const HwConfigTexts& HwConfigTexts::Of(int language) {
  // An unknown number is no error and ends at the English table.
  return language == kGerman ? kGermanTexts : language == kFrench ? kFrenchTexts : kEnglishTexts;
}
