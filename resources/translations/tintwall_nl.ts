<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>Het bestand is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>Het bestand is niet gevonden</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>De map is niet gevonden</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Er zijn te veel bestanden geopend</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>De toegang is geweigerd</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>De bestandsingang is ongeldig</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>Er is hiervoor niet genoeg geheugen</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>Het bestand is geen zip-archief</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>Het medium is tegen schrijven beveiligd</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>De gegevens zijn beschadigd (controlesom klopt niet)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>Het apparaat heeft een storing gemeld</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Het bestand wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Een parameter is ongeldig</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>De schijf is vol</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>Het bestand is geen geldig kunstpakket</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>Het pad is ongeldig</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>De bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>Het bestand is groter dan toegestaan</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>Het pad is een map</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Er is een invoer-/uitvoerfout op het apparaat opgetreden</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>Het wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>De bewerking is geannuleerd</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Het archief is beschadigd</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Dit soort gegevens wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>Het pad loopt via een symbolische koppeling</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, de grootte van %3 (de laatste van het bureaublad)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, omdat er geen eerdere compositie %3 is</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: het autostartitem %1 start deze build, %2; installeer Tintwall en start het geïnstalleerde programma om dat te veranderen.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>een datum-tijd van 8 bytes (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>een geheel getal (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>Het instellingenbestand %1 bevat ‘%2’ als waarde van een ander type; het moet %3 zijn. Corrigeer de waarde of verwijder de regel om terug te gaan naar de standaardwaarde.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>groter dan 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>een koppeling naar niets: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>een koppeling naar buiten de map</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>een koppeling naar een map, niet gevolgd</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>de map kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>het bestand werd korter tijdens het lezen</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>geen afbeeldingsformaat dat Tintwall kan lezen of omzetten</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall kan deze niet tonen: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kan niet worden gedecodeerd: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>kan niet als JPEG worden geschreven: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>kan niet worden verkleind: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>de itemnaam zou niet teruggelezen worden zoals hij is gemaakt</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>geen afbeeldingen om een pakket van te maken</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>geen van de afbeeldingen was bruikbaar</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>het archief kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Een onbekende fout heeft de opdracht afgebroken.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>De compositie is opgeslagen in %1, maar de bureaubladachtergrond kon niet worden ingesteld: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Het vergrendelscherm kon niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>er loopt een opdracht; probeer het opnieuw als die klaar is</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>Er is in %1 geen kunstpakket met afbeeldingen gevonden; de compositie heeft geen afbeelding.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Afbeelding: ‘%1’ uit het pakket ‘%2’.</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Probleem: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Compositie opgeslagen in %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Waarschuwing: de instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Bureaubladachtergrond ingesteld via %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>De bureaubladachtergrond kon niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Het vergrendelscherm kon niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 draait al; het is gevraagd een nieuwe compositie samen te stellen: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: er kon geen beeldscherm worden geopend; er wordt één compositie samengesteld.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall draait al, maar heeft het verzoek om zich te tonen niet binnen 2 seconden aangenomen (de socket in %1 ontbreekt of het programma reageert niet).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: geen persoonlijke map: HOME is geen absoluut pad en de wachtwoorddatabase noemt er geen voor de gebruiker.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall kleedt je bureaublad in kunst die met de dag verandert. Elke afbeelding komt uit een pakket en wordt op een achtergrond gezet waarvan de kleuren er speciaal voor worden samengesteld: energiek, neutraal of ontspannend, donkerder of lichter, zachter of dieper. Laat Tintwall het bureaublad om de paar uur vanzelf wisselen, of blader zelf door de afbeeldingen op de pagina Pakketten of via het pictogram in het systeemvak. De kunstpagina vertelt waar meer pakketten te vinden zijn.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>De pagina’s van Tintwall, meegeïnstalleerd</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Uitgelichte link!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: er is geen systeemvak beschikbaar, dus er wordt geen pictogram getoond; de automatische wissel gaat door en het programma opnieuw starten opent het venster.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Weet je zeker dat je het programma wilt afsluiten?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Weet je zeker dat je het pakket ‘%1’ wilt verwijderen?

Het bestand %2 wordt gewist.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Een nieuw pakket installeren…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Pakketten (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Een pakket maken van een map</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Pakket maken</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Naam van het nieuwe pakket:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>Het vergrendelscherm toont ook de compositie van het primaire beeldscherm.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>Het vergrendelscherm van deze desktop heeft geen eigen afbeelding om in te stellen: GNOME en Cinnamon tonen daar de bureaubladachtergrond, andere niets.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Meer &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>De Tintwall™-technologie inschakelen</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Mijn bureaublad automatisch wisselen om de</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>uur, met</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>geen pictogram</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>een klein plaatje</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>een kleine klok</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>in het systeemvak</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Grootte en plaats van de afbeelding instellen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>De kernonderdelen van kleur instellen die direct op zintuigen en gemoed werken</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Werking</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Energiek</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutraal</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Ontspannend</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Donkerder</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Zachter</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Dieper</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Wisselend</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Beeldschermen</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Alleen het primaire</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Elk een eigen afbeelding</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Allemaal dezelfde afbeelding</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Ook het vergrendelscherm</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Minder</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Meer pakketten…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>Meer pakketten!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Een pakket maken van een ma&amp;p…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Het pakket kon niet in de map %1 worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>de neergezette bestanden</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Van %1 is geen pakket gemaakt: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>Het pakket ‘%1’ is van %2 gemaakt zonder deze bestanden:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>Meer kunstpakketten vind je op onze website!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>‘%1’ in ‘%2’</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Het pakketbestand %1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>Voorbeeldpakket &amp;terugzetten</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Voorbeeldpakket terugzetten</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Het voorbeeldpakket kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Pakketten</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vorige</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>V&amp;olgende &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>&amp;Meer pakketten!</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>Ver&amp;nieuwen!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>Ver&amp;nieuwen!</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>&amp;Willekeurig!</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>Meer pakketten &amp;halen!</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Installeren…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Instellingen…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>&amp;Kunst…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Meer pakketten…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>een onbekende fout heeft het maken afgebroken</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 is groter dan 1 GiB, het grootste kunstpakket dat Tintwall installeert.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>het is geen zip-archief</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>het is geen zip-archief met een [Pack]-beschrijving in het commentaar</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>het bevat geen afbeeldingen (.jpg-, .emf- of .wmf-items)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>de [Pack]-beschrijving heeft geen Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>‘%1’ is geen geldig kunstpakket: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n pakket geïnstalleerd</numerusform>
            <numerusform>%n pakketten geïnstalleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>De link kon niet worden geopend: er is geen programma gevonden om hem te openen (een webbrowser of een e-mailprogramma). Het adres, om daarin te kopiëren:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Geïnstalleerde pakketten</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Selecteer een pakket om de afbeeldingen te bekijken; het contextmenu installeert, maakt en verwijdert pakketten, en Delete verwijdert het geselecteerde.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Afbeeldingsnummer</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Toont de vorige afbeelding van het pakket.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Toont de volgende afbeelding van het pakket.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Stelt de getoonde afbeelding samen en zet haar op het bureaublad.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Opent de kunstpagina, die vertelt waar meer pakketten te vinden zijn.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Opent de hulppagina in de browser.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Opent de pagina’s in de browser.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Schrijft een e-mail aan de maker.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Over Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>Over de uitgelichte link</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Afbeelding van de uitgelichte link</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Uren tussen wisselingen</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Pictogram in het systeemvak</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Kleurwerking</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Toont of verbergt de kleur- en beeldschermopties.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Slaat de opties op en gaat terug naar de pakketten.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Zet de opgeslagen opties terug en gaat terug naar de pakketten.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>QListWidget { background: #808080; color: white; }</source>
        <extracomment>A style sheet: to be left as it is.</extracomment>
        <translation>QListWidget { background: #808080; color: white; }</translation>
    </message>
</context>
<context>
    <name>TrayToolTip</name>
    <message>
        <source>within a minute</source>
        <translation>binnen een minuut</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>vandaag om %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>morgen om %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Afbeelding: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Volgende wissel: %1</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Usage: tintwall [/startup | /install | --help | --version]

Keeps changing the desktop wallpaper to expositions composed around the pictures of the
installed art packs, from a window and an icon in the notification area.

  /startup   start hidden in the notification area (the log-on autostart entry)
  /install   compose an exposition each time the window becomes active
  --help     print this text
  --version  print the version

Only the first argument counts. Without a display, one exposition is composed, written
and set as the wallpaper where possible. Control a running program with tintwallctl.
</source>
        <translation>Gebruik: tintwall [/startup | /install | --help | --version]

Wisselt de bureaubladachtergrond steeds door composities rond de afbeeldingen van de
geïnstalleerde kunstpakketten, vanuit een venster en een pictogram in het systeemvak.

  /startup   verborgen in het systeemvak starten (het item voor automatisch starten)
  /install   een compositie maken telkens als het venster actief wordt
  --help     deze tekst tonen
  --version  de versie tonen

Alleen het eerste argument telt. Zonder beeldscherm wordt één compositie gemaakt, opgeslagen
en waar mogelijk als achtergrond ingesteld. Bedien een draaiend programma met tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>er draait geen bureaublad dat Tintwall kent; stel met ‘tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;’ een opdracht in die de achtergrond instelt</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>de afbeelding %1 bestaat niet</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>er is geen afbeelding opgegeven</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>het programma %1 kan niet worden gestart</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>het programma %1 is gecrasht%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>het programma %1 is mislukt met afsluitstatus %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>de achtergrondopdracht is leeg of heeft een niet-gesloten aanhalingsteken</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>de XFCE-instellingendienst (xfconfd) draait niet op de sessiebus</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>de XFCE-instellingendienst is mislukt: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>er is voor geen enkele monitor een afbeelding opgegeven</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>er is geen sessiebus om de XFCE-instellingendienst te bereiken</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>het XFCE-bureaublad heeft geen instelling last-image om te wijzigen</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>er is geen sessiebus om de Plasma-shell te bereiken</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>de Plasma-shell draait niet op de sessiebus</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>de Plasma-shell heeft de achtergrond geweigerd: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>de afbeelding %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>er is geen X-beeldscherm om de achtergrond op te tekenen</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>het pixelformaat van het X-beeldscherm wordt niet ondersteund</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>het X-beeldscherm werd gesloten terwijl de achtergrond werd ingesteld</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>het vergrendelscherm kan niet worden ingesteld: kwriteconfig6 of kwriteconfig5 ontbreekt</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>het vergrendelscherm is niet ingesteld: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), waarmee GSettings wordt geschreven, is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>er zijn geen GSettings-schema’s geïnstalleerd</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>het instellingenschema %1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>het pad %1 kan niet als bestandsadres worden geschreven</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>de achtergrondmodus van %1 is ‘none’ (profiel ‘%2’), dus er wordt geen afbeelding getoond: kies een andere modus in de bureaubladvoorkeuren van LXQt (Achtergrond)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>de compositor heeft geen antwoord gestuurd</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>de compositor heeft de achtergrond geweigerd: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>het pad %1 kan niet veilig aan de compositor worden doorgegeven</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>er is voor geen enkele uitvoer een afbeelding opgegeven</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>de compositor meldt geen IPC-socket (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>gebruik: tintwallctl OPDRACHT [ARGUMENTEN]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>gebruik: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall draait niet.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (het draaiende programma toont zijn venster of verbergt het)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (het draaiende programma stelt de huidige afbeelding opnieuw samen)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (het draaiende programma toont een willekeurige afbeelding)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (het draaiende programma toont de volgende afbeelding)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (het draaiende programma toont de vorige afbeelding)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (het draaiende programma slaat op en stopt)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Tekent een afbeeldingsbestand uitgerekt tot een formaat, op wit.
  BESTAND       een JPEG, een uitgebreid of een plaatsbaar Windows-metabestand
  --size BxH    breedte en hoogte van de tekening in pixels, elk 1 tot 16384
  --out BESTAND waar het wordt geschreven; .bmp, .png, .jpg of .jpeg bepaalt het formaat
  --verbose     vertelt wat de afbeelding bevat en wat ervan wordt getekend
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size verwacht BxH, zoals 800x600, niet ‘%1’</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size moet tussen 1x1 en 16384x16384 liggen, niet %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 verwacht een waarde</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>maar één afbeeldingsbestand, niet ook ‘%1’</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>geef het afbeeldings-BESTAND, --size BxH en --out BESTAND</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: bureaubladachtergrond niet ingesteld (backend %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>bureaubladachtergrond ingesteld via %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(geen achtergrondopdracht: de eigen backend van het bureaublad wordt gebruikt)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 verwacht een getal, niet ‘%2’</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 heeft de verkeerde vorm: ‘%2’</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen moet tussen 1x1 en 16384x16384 liggen</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index telt vanaf 0, niet %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 moet tussen 0 en %2 liggen, niet %3 (zie tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack verwacht --index N (vanaf 0) en geen --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors neemt het eigen formaat van elk beeldscherm: geen --screen of --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors neemt --out BESTAND of --install, niet allebei</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>geef --out BESTAND of --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>How Tintwall reads art packs (info and list change nothing), and how to make one.
  info FILE.zip...   each file&apos;s verdict, its [Pack] section and its pictures in display
                     order, numbered from 0 as compose --index counts them; exit status 1
                     when a file is not a pack
  list [FOLDER]      the packs of the folder (the pack folder without one) in the order
                     the Packs page shows them, with the icon number (0 to 9, the pack
                     icons in the program&apos;s order) and the current picture, counted from
                     0; then the files skipped and why
  --tsv              tab-separated lines for scripts: tab, newline, CR and backslash are
                     written as \t, \n, \r and \\
</source>
        <translation>Hoe Tintwall kunstpakketten leest (info en list veranderen niets), en hoe je er een maakt.
  info FILE.zip...   per bestand het oordeel, de sectie [Pack] en de afbeeldingen in
                     weergavevolgorde, genummerd vanaf 0 zoals compose --index ze telt;
                     afsluitstatus 1 als een bestand geen pakket is
  list [FOLDER]      de pakketten van de map (zonder map: de pakketmap) in de volgorde van
                     de pagina Pakketten, met het pictogramnummer (0 tot 9, de
                     pakketpictogrammen in de volgorde van het programma) en de huidige
                     afbeelding, geteld vanaf 0; daarna de overgeslagen bestanden en waarom
  --tsv              door tabs gescheiden regels voor scripts: tab, nieuwe regel, CR en
                     backslash worden geschreven als \t, \n, \r en \\
</translation>
    </message>
    <message>
        <source>  make FOLDER|FILE...  an art pack of the pictures given and of the folders&apos; pictures, in
                     name order; JPEG, EMF and WMF are stored, PNG, WebP, TIFF, BMP and
                     GIF converted to JPEG, other files skipped with the reason. Captions
                     come from the pictures&apos; metadata, else from file names
                     (&quot;1889 - Title - Artist.png&quot;), else the file name is the title
    --name NAME      the pack&apos;s name (default: the first folder&apos;s name)
    --author NAME    the pack&apos;s artist, for pictures that name none (default: the artist
                     all pictures share)
    --icon N         the pack&apos;s icon, 0 to 9
    --out FILE.zip   where to write the pack (default: the pack folder, under its name)
    --install        also copy the pack into the pack folder (the default without --out)
    --replace        replace an existing pack of the same file name
    --recursive      also the pictures of subfolders
    --dry-run        print each picture&apos;s entry name and caption; write nothing
</source>
        <translation>  make FOLDER|FILE...  een kunstpakket van de opgegeven afbeeldingen en de afbeeldingen van de
                     mappen, op naam gesorteerd; JPEG, EMF en WMF worden opgeslagen, PNG,
                     WebP, TIFF, BMP en GIF omgezet naar JPEG, andere bestanden met reden
                     overgeslagen. Bijschriften komen uit de metagegevens van de
                     afbeeldingen, anders uit de bestandsnamen (‘1889 - Titel -
                     Kunstenaar.png’), anders is de bestandsnaam de titel
    --name NAME      de naam van het pakket (standaard: de naam van de eerste map)
    --author NAME    de kunstenaar van het pakket, voor afbeeldingen die er geen noemen
                     (standaard: de kunstenaar die alle afbeeldingen delen)
    --icon N         het pictogram van het pakket, 0 tot 9
    --out FILE.zip   waar het pakket wordt geschreven (standaard: de pakketmap, onder zijn
                     naam)
    --install        het pakket ook naar de pakketmap kopiëren (de standaard zonder --out)
    --replace        een bestaand pakket met dezelfde bestandsnaam vervangen
    --recursive      ook de afbeeldingen van submappen
    --dry-run        van elke afbeelding de itemnaam en het bijschrift tonen; niets
                     schrijven
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Stelt één compositie samen: de afbeelding, ingelijst en met bijschrift, op een achtergrond voor het scherm.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>een afbeeldingsbestand: JPEG, uitgebreid of plaatsbaar Windows-metabestand</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>een kunstpakket: de afbeelding --index N ervan, of met --all-monitors en zonder
--index willekeurig gekozen afbeeldingen (zie --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>afbeelding N van het pakket, geteld vanaf 0 in de volgorde van het pakket
(zie tintwallctl pack info); de gegevens ervan leveren het bijschrift</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>de titel van het bijschrift</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>het jaar van het bijschrift; een jaar 0 wordt niet getoond</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>de kunstenaar van het bijschrift</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>het scherm in pixels, elke zijde 1 tot 16384; zonder deze optie het
formaat van het beeldscherm, zonder beeldscherm dat van de laatste
tintwall.bmp, anders 1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>het deel dat niet door panelen wordt bedekt: links, boven, rechts, onder in pixels</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>waar de afbeelding komt: 0 gecentreerd, 1 rechtsonder, 2 beide om beurten</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>het formaat van de afbeelding: 0 kleiner, 1 optimaal, 2 groter</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>de sfeer van de kleuren, de som van 1 energiek, 2 neutraal, 4 ontspannend
(0 tot 7; 0 telt als neutraal)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 donkerder, 1 optimaal, 2 lichter</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 zachter, 1 optimaal, 2 dieper, 3 wisselend
(de laatste vijf volgen standaard de opgeslagen opties van het programma)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>een compositie voor elk beeldscherm op zijn eigen formaat en werkgebied;
--out schrijft het canvas dat ze allemaal omvat, --install stelt ze in
zoals het bureaublad ze aanneemt (per scherm, anders doorlopend). Met
--pack en zonder --index krijgt elk scherm een willekeurige afbeelding
uit het pakket, één voor allemaal tenzij MonitorMode 1 is (elk een eigen)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>een getal vanaf 0 dat de willekeurige keuzes herhaalbaar maakt</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>schrijft de compositie; .bmp, .png, .jpg of .jpeg bepaalt het formaat</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>schrijft tintwall.bmp en stelt het in zoals een vernieuwing doet: de
achtergrond, en ook het vergrendelscherm als AlsoLockScreen aan staat</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>toont het palet en de geplaatste rechthoeken (met --all-monitors één
blok per scherm, na de regel &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>een kunstpakket</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>geen pakket: het bestand kan niet worden gelezen (fout %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>geen pakket: geen archiefcommentaar (of geen leesbare zip-inhoudsopgave)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>geen pakket: het archief heeft geen items</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>geen pakket: geen item eindigt op .jpg, .wmf of .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>geen pakket: de sectie [Pack] van het commentaar heeft geen Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Afbeeldingen in weergavevolgorde: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       item %1
       bijschrift %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: geen pakket: is een map (tintwallctl pack list FOLDER toont de pakketten erin)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>naam past niet op *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>map bestaat niet</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>is geen map (gebruik voor één pakketbestand tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [pictogram %1] %2 (%3): %4, huidige %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  overgeslagen %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>overgeslagen %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n pakket</numerusform>
            <numerusform>%n pakketten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n bestand overgeslagen</numerusform>
            <numerusform>%n bestanden overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n afbeelding</numerusform>
            <numerusform>%n afbeeldingen</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon neemt 0 tot en met 9, niet ‘%1’</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>geen map of afbeelding opgegeven</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: pakket ‘%2’, %3 (proefdraai, niets geschreven)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: pakket ‘%2’ van %3, %4 (proefdraai, niets geschreven)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      uit %1 (omgezet naar JPEG)
      bijschrift %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      uit %1
      bijschrift %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>geen pakketmap: de thuismap is niet bekend</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>de pakketmap %1 kan niet worden voorbereid</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 bestaat al (--replace vervangt het)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>kan niet kopiëren naar %1: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: pakket ‘%2’, %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>kan afbeelding %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 is geen kunstpakket (zie tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>geen beeldscherm; samengesteld voor %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 heeft %2, genummerd vanaf 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>kan %1 in %2 niet lezen: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>fout %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>%1 geschreven; het bureaublad is niet gewijzigd: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>het vergrendelscherm is niet gewijzigd: %1</translation>
    </message>
</context>
</TS>
