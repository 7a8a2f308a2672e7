#include "launcher/update/texts.h"

#include "launcher/common/text.h"

namespace launcher {
namespace {

constexpr struct {
  Text slot;
  const char* translations[5];  // in the order of Language
} kTexts[] = {
    {Text::kCannotConnect,
     {"\n\nError connecting to Qybt update server.\n\nIf you are connected to the internet, please try again later.",
      "\n\nFehler beim Verbinden mit dem Qybt-Updateserver.\n\nWenn Sie mit dem Internet verbunden sind, versuchen Sie "
      "es bitte später erneut.",
      "\n\nErreur de connexion au serveur de mise à jour Qybt.\n\nSi vous êtes connecté à Internet, veuillez réessayer "
      "plus tard.",
      "\n\nErrore di connessione al server di aggiornamento Qybt.\n\nSe sei connesso a Internet, riprova più tardi.",
      "\n\nError al conectar con el servidor de actualizaciones Qybt.\n\nSi está conectado a Internet, inténtelo de "
      "nuevo más tarde."}},
    {Text::kNoData,
     {"\n\n\nNo data received in 10 secs. Continue waiting?",
      "\n\n\nSeit 10 Sek. keine Daten empfangen. Weiter warten?",
      "\n\n\nAucune donnée reçue depuis 10 s. Continuer à attendre ?",
      "\n\n\nNessun dato ricevuto da 10 secondi. Continuare ad attendere?",
      "\n\n\nNo se han recibido datos en 10 s. ¿Seguir esperando?"}},
    {Text::kAccessDenied, {"Access Denied", "Zugriff verweigert", "Accès refusé", "Accesso negato", "Acceso denegado"}},
    {Text::kTimeRemaining,
     {"Estimated Time Remaining:", "Geschätzte Restzeit:", "Temps restant estimé :", "Tempo rimanente stimato:",
      "Tiempo restante estimado:"}},
    {Text::kTransferRate,
     {"Transfer Rate:", "Übertragungsrate:", "Taux de transfert :", "Velocità di trasferimento:",
      "Velocidad de transferencia:"}},
    {Text::kProcessingManifest,
     {"Processing Manifest...", "Manifest wird verarbeitet...", "Traitement du manifeste...",
      "Elaborazione del manifesto...", "Procesando el manifiesto..."}},
    {Text::kSearching,
     {"Searching Update File:", "Updatedatei wird gesucht:", "Recherche du fichier de mise à jour :",
      "Ricerca del file di aggiornamento:", "Buscando el archivo de actualización:"}},
    {Text::kProcessingLine,
     {"Processing line %d of %d", "Verarbeite Zeile %d von %d", "Traitement de la ligne %d sur %d",
      "Elaborazione della riga %d di %d", "Procesando la línea %d de %d"}},
    {Text::kNoRoom,
     {"\n\nNot enough room on your hard drive to install update. Continue?",
      "\n\nNicht genug Platz auf der Festplatte, um das Update zu installieren. Fortfahren?",
      "\n\nEspace disque insuffisant pour installer la mise à jour. Continuer ?",
      "\n\nSpazio su disco insufficiente per installare l'aggiornamento. Continuare?",
      "\n\nNo hay espacio suficiente en el disco para instalar la actualización. ¿Continuar?"}},
    {Text::kDownloadingMandatory,
     {"Downloading Mandatory Update...", "Download des erforderlichen Updates...",
      "Téléchargement de la mise à jour obligatoire...", "Download dell'aggiornamento obbligatorio...",
      "Descargando la actualización obligatoria..."}},
    {Text::kDownloadingOptional,
     {"Downloading Optional Components..", "Download der optionalen Komponenten..",
      "Téléchargement des composants facultatifs..", "Download dei componenti opzionali..",
      "Descargando los componentes opcionales.."}},
    {Text::kInstallingMandatory,
     {"Installing Mandatory Update...", "Installation des erforderlichen Updates...",
      "Installation de la mise à jour obligatoire...", "Installazione dell'aggiornamento obbligatorio...",
      "Instalando la actualización obligatoria..."}},
    {Text::kInstallingOptional,
     {"Installing Optional Components...", "Installation der optionalen Komponenten...",
      "Installation des composants facultatifs...", "Installazione dei componenti opzionali...",
      "Instalando los componentes opcionales..."}},
    {Text::kCorrupted,
     {"\n\nDownloaded file (%s) is corrupted or is in use. Do you want to download it again?",
      "\n\nDie heruntergeladene Datei (%s) ist beschädigt oder wird verwendet. Erneut herunterladen?",
      "\n\nLe fichier téléchargé (%s) est endommagé ou en cours d'utilisation. Le télécharger à nouveau ?",
      "\n\nIl file scaricato (%s) è danneggiato o in uso. Vuoi scaricarlo di nuovo?",
      "\n\nEl archivo descargado (%s) está dañado o en uso. ¿Desea descargarlo de nuevo?"}},
    {Text::kReadOnly,
     {"\nInstall failed for downloaded file:\n\n%s.\n\nPlease make sure the above file is not read only. Do you want "
      "to try again?",
      "\nDie heruntergeladene Datei konnte nicht installiert werden:\n\n%s.\n\nBitte stellen Sie sicher, dass sie "
      "nicht schreibgeschützt ist. Erneut versuchen?",
      "\nÉchec de l'installation du fichier téléchargé :\n\n%s.\n\nVérifiez que ce fichier n'est pas en lecture seule. "
      "Voulez-vous réessayer ?",
      "\nInstallazione non riuscita per il file scaricato:\n\n%s.\n\nAssicurati che il file non sia di sola lettura. "
      "Vuoi riprovare?",
      "\nError al instalar el archivo descargado:\n\n%s.\n\nAsegúrese de que no sea de solo lectura. ¿Desea intentarlo "
      "de nuevo?"}},
    {Text::kReadChanges,
     {"\n\n\nDo you want to read the new changes.txt file now?",
      "\n\n\nMöchten Sie die neue Datei changes.txt jetzt lesen?",
      "\n\n\nVoulez-vous lire le nouveau fichier changes.txt maintenant ?",
      "\n\n\nVuoi leggere ora il nuovo file changes.txt?", "\n\n\n¿Desea leer ahora el nuevo archivo changes.txt?"}},
    {Text::kCancelled,
     {"Update Cancelled.", "Update abgebrochen.", "Mise à jour annulée.", "Aggiornamento annullato.",
      "Actualización cancelada."}},
    {Text::kUpToDate,
     {"Files are all up to date.", "Alle Dateien sind aktuell.", "Tous les fichiers sont à jour.",
      "Tutti i file sono aggiornati.", "Todos los archivos están actualizados."}},
    {Text::kInterrupted,
     {"Update Interrupted.", "Update unterbrochen.", "Mise à jour interrompue.", "Aggiornamento interrotto.",
      "Actualización interrumpida."}},
    {Text::kDiskFull,
     {"\n\nThe disk is full: the downloaded file (%s) could not be unpacked. Free some space and try again?",
      "\n\nDer Datenträger ist voll: Die heruntergeladene Datei (%s) konnte nicht entpackt werden. Platz schaffen und "
      "erneut versuchen?",
      "\n\nLe disque est plein : le fichier téléchargé (%s) n'a pas pu être décompressé. Libérez de la place et "
      "réessayez ?",
      "\n\nIl disco è pieno: non è stato possibile decomprimere il file scaricato (%s). Libera spazio e riprova?",
      "\n\nEl disco está lleno: no se pudo descomprimir el archivo descargado (%s). ¿Desea liberar espacio e "
      "intentarlo de nuevo?"}},
    {Text::kDownloadDiskFull,
     {"\n\nThe disk is full: the file %s could not be downloaded. Free some space and try again?",
      "\n\nDer Datenträger ist voll: Die Datei %s konnte nicht heruntergeladen werden. Platz schaffen und erneut "
      "versuchen?",
      "\n\nLe disque est plein : le fichier %s n'a pas pu être téléchargé. Libérez de la place et réessayez ?",
      "\n\nIl disco è pieno: non è stato possibile scaricare il file %s. Libera spazio e riprova?",
      "\n\nEl disco está lleno: no se pudo descargar el archivo %s. ¿Desea liberar espacio e intentarlo de nuevo?"}},
    {Text::kFileInvalid,
     {"File Invalid...", "Datei ungültig...", "Fichier non valide...", "File non valido...", "Archivo no válido..."}},
};

}  // namespace

Language LanguageFromText(std::string_view contents) {
  contents = contents.substr(0, 128);
  if (contents.size() < 4) return Language::kEnglish;
  // The three letters before the line end.
  const std::string_view code = contents.substr(contents.size() - 4);
  if (BeginsWith(code, "GER")) return Language::kGerman;
  if (BeginsWith(code, "FRE")) return Language::kFrench;
  if (BeginsWith(code, "ITA")) return Language::kItalian;
  if (BeginsWith(code, "SPA")) return Language::kSpanish;
  return Language::kEnglish;
}

const char* LauncherText(Text slot, Language language) {
  for (const auto& text : kTexts)
    if (text.slot == slot) return text.translations[static_cast<int>(language)];
  return "";
}

}  // namespace launcher
