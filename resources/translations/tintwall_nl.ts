<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <source>QListWidget { background: #808080; color: white; }</source>
        <extracomment>A style sheet: to be left as it is.</extracomment>
        <translation type="unfinished"></translation>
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
</TS>
