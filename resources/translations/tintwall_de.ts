<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>Die Datei ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>Die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>Der Ordner wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Es sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>Der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>Das Dateihandle ist ungültig</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>Dafür ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>Die Datei ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>Die Daten sind beschädigt (Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>Das Gerät hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Ein Parameter ist ungültig</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>Die Datei ist kein gültiges Kunstpaket</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>Der Pfad ist ungültig</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>Die Datei ist größer als erlaubt</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>Der Pfad ist ein Ordner</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Auf dem Gerät ist ein Ein-/Ausgabefehler aufgetreten</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>Das Passwort ist falsch</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>Der Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Diese Art von Daten wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>Der Pfad führt über eine symbolische Verknüpfung</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, die Größe von %3 (dem letzten Bild des Desktops)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, da es keine frühere Komposition %3 gibt</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: Der Autostart-Eintrag %1 startet diesen Build, %2; installieren Sie Tintwall und starten Sie das installierte Programm, um das zu ändern.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>ein 8-Byte-Zeitstempel (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>eine ganze Zahl (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>Die Einstellungsdatei %1 enthält „%2“ als Wert eines anderen Typs; erwartet wird %3. Korrigieren Sie den Wert oder löschen Sie seine Zeile, um zur Voreinstellung zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>größer als 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>eine Verknüpfung ins Leere: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>eine Verknüpfung aus dem Ordner hinaus</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>eine Verknüpfung auf einen Ordner, nicht verfolgt</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>kein Bildformat, das Tintwall lesen oder umwandeln kann</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall kann es nicht anzeigen: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>kann nicht als JPEG geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>kann nicht verkleinert werden: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>ihr Eintragsname ließe sich nicht so zurücklesen, wie er geschrieben wurde</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>keine Bilder, aus denen sich ein Paket machen ließe</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>keines der Bilder war verwendbar</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>das Archiv konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Ein unbekannter Fehler hat den Befehl beendet.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>Das Hintergrundbild wurde in %1 gespeichert, konnte aber nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Das Bild des Sperrbildschirms konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>ein Befehl läuft gerade; versuchen Sie es erneut, wenn er beendet ist</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>In %1 wurde kein Kunstpaket mit Bildern gefunden; das Hintergrundbild bleibt ohne Bild.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Bild: „%1“ aus dem Paket „%2“.</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problem: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Hintergrundbild gespeichert in %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Warnung: Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Hintergrundbild über %1 gesetzt.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>Das Hintergrundbild konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Das Bild des Sperrbildschirms konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 läuft bereits; es wurde gebeten, ein neues Hintergrundbild zu gestalten: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: Es konnte keine Anzeige geöffnet werden; ein Hintergrundbild wird gestaltet.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall läuft bereits, hat die Bitte, sich zu zeigen, aber nicht innerhalb von 2 Sekunden angenommen (sein Socket in %1 fehlt oder es reagiert nicht).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: kein Persönlicher Ordner: HOME ist kein absoluter Pfad, und die Passwortdatenbank nennt keinen für den Benutzer.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall kleidet Ihren Desktop in Kunst, die sich mit dem Tag wandelt. Jedes Bild stammt aus einem Paket und wird auf einen Hintergrund gesetzt, dessen Farben eigens dafür komponiert werden: anregend, neutral oder entspannend, dunkler oder heller, sanfter oder kräftiger. Lassen Sie Tintwall den Desktop alle paar Stunden von selbst wechseln, oder blättern Sie selbst durch die Bilder – auf der Seite „Pakete“ oder über das Symbol im Infobereich. Die Kunstseite verrät, woher weitere Pakete kommen.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Tintwalls Seiten, mit dem Programm installiert</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Empfohlener Link!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: Es ist kein Benachrichtigungsbereich verfügbar, daher wird kein Symbol angezeigt; der automatische Wechsel läuft weiter, und ein erneuter Start des Programms öffnet sein Fenster.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Möchten Sie das Paket „%1“ wirklich entfernen?

Seine Datei %2 wird gelöscht.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Neues Paket installieren …</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Pakete (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Paket aus einem Ordner erstellen</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Paket erstellen</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Name des neuen Pakets:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>Der Sperrbildschirm zeigt auch das Hintergrundbild des Hauptmonitors.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>Der Sperrbildschirm dieses Desktops hat kein eigenes Bild, das sich festlegen ließe: GNOME und Cinnamon zeigen dort den Desktop-Hintergrund, andere gar keinen.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Mehr &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Tintwall™-Technik einschalten</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Desktop automatisch wechseln alle</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>Stunden, mit</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>keinem Symbol</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>kleinem Bild</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>kleiner Uhr</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>im Infobereich</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Bildgröße und -position einstellen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Die Grundbestandteile der Farbe einstellen, die direkt auf Sinne und Gemüt wirken</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Anregend</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Entspannend</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Sanfter</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Kräftiger</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Wechselnd</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Nur Hauptmonitor</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Jeder ein eigenes Bild</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Alle dasselbe Bild</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Auch Sperrbildschirm</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Weniger</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Mehr Pakete …</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>Mehr Pakete holen!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Paket aus einem &amp;Ordner erstellen …</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Das Paket konnte nicht in den Ordner %1 installiert werden.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>den abgelegten Dateien</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Aus %1 wurde kein Paket erstellt: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>Das Paket „%1“ wurde ohne diese Dateien aus %2 erstellt:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>Weitere Kunstpakete gibt es auf unserer Website!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Die Paketdatei %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>&amp;Beispielpaket wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Beispielpaket wiederherstellen</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Das Beispielpaket konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>&amp;Mehr Pakete!</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>&amp;Aktualisieren!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>&amp;Aktualisieren!</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>Zu&amp;fällig!</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>Weitere Pakete &amp;holen!</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Installieren …</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>&amp;Kunst …</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Mehr Pakete …</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>ein unbekannter Fehler hat das Erstellen abgebrochen</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 ist größer als 1 GiB, das größte Kunstpaket, das Tintwall installiert.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>es ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>es kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>es ist kein ZIP-Archiv mit einer [Pack]-Beschreibung im Kommentar</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>es enthält keine Bilder (.jpg-, .emf- oder .wmf-Einträge)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>seiner [Pack]-Beschreibung fehlt der Eintrag Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>„%1“ ist kein gültiges Kunstpaket: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n Paket installiert</numerusform>
            <numerusform>%n Pakete installiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>Der Link konnte nicht geöffnet werden: Es wurde kein Programm gefunden, das ihn öffnet (ein Webbrowser oder ein E-Mail-Programm). Seine Adresse zum Kopieren:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Installierte Pakete</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Wählen Sie ein Paket, um seine Bilder anzusehen; das Kontextmenü installiert, erstellt und entfernt Pakete, Entf entfernt das ausgewählte.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Zeigt das vorige Bild des Pakets.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Zeigt das nächste Bild des Pakets.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Komponiert das gezeigte Bild und legt es auf den Desktop.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Öffnet die Kunstseite, die verrät, woher weitere Pakete kommen.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Öffnet die Hilfeseite im Browser.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Öffnet die Seiten im Browser.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Schreibt eine E-Mail an den Hersteller.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Über Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>Über den empfohlenen Link</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Bild des empfohlenen Links</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Stunden zwischen den Wechseln</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Farbwirkung</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Blendet die Farb- und Monitoroptionen ein oder aus.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Speichert die Optionen und kehrt zu den Paketen zurück.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Stellt die gespeicherten Optionen wieder her und kehrt zu den Paketen zurück.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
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
        <translation>innerhalb einer Minute</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>heute um %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>morgen um %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Nächster Wechsel: %1</translation>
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
        <translation>Aufruf: tintwall [/startup | /install | --help | --version]

Wechselt das Hintergrundbild des Desktops immer wieder gegen Kompositionen rund um die
Bilder der installierten Kunstpakete – gesteuert über ein Fenster und ein Symbol im Infobereich.

  /startup   versteckt im Infobereich starten (der Autostart-Eintrag bei der Anmeldung)
  /install   bei jeder Aktivierung des Fensters eine Komposition erstellen
  --help     diesen Text ausgeben
  --version  die Version ausgeben

Nur das erste Argument zählt. Ohne Bildschirm wird eine Komposition erstellt, gespeichert
und, wo möglich, als Hintergrundbild gesetzt. Ein laufendes Programm steuert tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>es läuft kein Desktop, den Tintwall kennt; legen Sie mit „tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;“ einen Befehl fest, der das Hintergrundbild setzt</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>das Bild %1 existiert nicht</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>es wurde kein Bild angegeben</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>das Programm %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>das Programm %1 ist abgestürzt%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>das Programm %1 ist mit dem Exit-Status %2 fehlgeschlagen%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>der Befehl für das Hintergrundbild ist leer oder hat ein nicht geschlossenes Anführungszeichen</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>der XFCE-Einstellungsdienst (xfconfd) läuft nicht auf dem Sitzungsbus</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>der XFCE-Einstellungsdienst ist gescheitert: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>für keinen Monitor wurde ein Bild angegeben</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>es gibt keinen Sitzungsbus, über den der XFCE-Einstellungsdienst erreichbar wäre</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>der XFCE-Desktop hat keine Einstellung last-image, die sich ändern ließe</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>es gibt keinen Sitzungsbus, über den die Plasma-Shell erreichbar wäre</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>die Plasma-Shell läuft nicht auf dem Sitzungsbus</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>die Plasma-Shell hat das Hintergrundbild abgelehnt: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>das Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>es gibt keine X-Anzeige, auf die der Hintergrund gezeichnet werden könnte</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>das Pixelformat der X-Anzeige wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>die X-Anzeige wurde geschlossen, während der Hintergrund gesetzt wurde</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>der Sperrbildschirm kann nicht gesetzt werden: kwriteconfig6 oder kwriteconfig5 fehlt</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>der Sperrbildschirm wurde nicht gesetzt: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), über das GSettings geschrieben wird, ist nicht installiert</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>es sind keine GSettings-Schemas installiert</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>das Einstellungsschema %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>der Pfad %1 lässt sich nicht als Dateiadresse schreiben</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>der Hintergrundmodus von %1 ist „none“ (Profil „%2“), daher wird kein Bild gezeigt: Wählen Sie in den Desktop-Einstellungen von LXQt (Hintergrund) einen anderen Modus</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>der Compositor hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>der Compositor hat den Hintergrund abgelehnt: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>der Pfad %1 kann nicht sicher an den Compositor übergeben werden</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>für keine Ausgabe wurde ein Bild angegeben</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>der Compositor nennt keinen IPC-Socket (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: tintwallctl BEFEHL [ARGUMENTE]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall läuft nicht.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (das laufende Programm zeigt sein Fenster oder blendet es aus)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (das laufende Programm gestaltet das aktuelle Bild neu)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (das laufende Programm zeigt ein zufälliges Bild)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (das laufende Programm zeigt das nächste Bild)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (das laufende Programm zeigt das vorige Bild)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (das laufende Programm speichert und beendet sich)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Zeichnet eine Bilddatei auf eine Größe gestreckt auf Weiß.
  DATEI         ein JPEG, eine erweiterte oder eine platzierbare Windows-Metadatei
  --size BxH    Breite und Höhe der Zeichnung in Pixeln, jeweils 1 bis 16384
  --out DATEI   wohin sie geschrieben wird; .bmp, .png, .jpg oder .jpeg bestimmt das Format
  --verbose     sagt, was das Bild enthält und was davon gezeichnet wird
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size braucht BxH, etwa 800x600, nicht „%1“</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size muss zwischen 1x1 und 16384x16384 liegen, nicht %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>nur eine Bilddatei, nicht auch „%1“</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>geben Sie die Bilddatei, --size BxH und --out DATEI an</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: Hintergrundbild nicht gesetzt (Backend %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>Hintergrundbild über %1 gesetzt</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(kein Hintergrundbild-Befehl: das Backend der Arbeitsumgebung wird verwendet)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 braucht eine Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 hat die falsche Form: „%2“</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen muss zwischen 1x1 und 16384x16384 liegen</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index zählt ab 0, nicht %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 muss zwischen 0 und %2 liegen, nicht %3 (siehe tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack braucht --index N (ab 0) und kein --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors nimmt die Größe jedes Monitors: kein --screen und kein --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors nimmt --out DATEI oder --install, nicht beides</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>geben Sie --out DATEI oder --install an</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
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
        <translation>Wie Tintwall Kunstpakete liest (info und list ändern nichts) und wie man eines erstellt.
  info FILE.zip...   für jede Datei das Urteil, ihren Abschnitt [Pack] und ihre Bilder in
                     Anzeigereihenfolge, ab 0 nummeriert, wie compose --index zählt;
                     Exit-Status 1, wenn eine Datei kein Paket ist
  list [FOLDER]      die Pakete des Ordners (ohne Angabe: der Paketordner) in der
                     Reihenfolge der Seite „Pakete“, mit der Symbolnummer (0 bis 9, die
                     Paketsymbole in der Reihenfolge des Programms) und dem aktuellen Bild,
                     ab 0 gezählt; danach die übersprungenen Dateien und warum
  --tsv              durch Tabulatoren getrennte Zeilen für Skripte: Tabulator,
                     Zeilenumbruch, CR und Backslash werden als \t, \n, \r und \\
                     geschrieben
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
        <translation>  make FOLDER|FILE...  ein Kunstpaket aus den angegebenen Bildern und den Bildern der Ordner,
                     nach Namen sortiert; JPEG, EMF und WMF werden gespeichert, PNG, WebP,
                     TIFF, BMP und GIF in JPEG umgewandelt, andere Dateien mit Grund
                     übersprungen. Die Bildunterschriften stammen aus den Metadaten der
                     Bilder, sonst aus den Dateinamen („1889 - Titel - Künstler.png“), sonst
                     ist der Dateiname der Titel
    --name NAME      der Name des Pakets (Vorgabe: der Name des ersten Ordners)
    --author NAME    der Künstler des Pakets, für Bilder, die keinen nennen (Vorgabe: der
                     Künstler, den alle Bilder teilen)
    --icon N         das Symbol des Pakets, 0 bis 9
    --out FILE.zip   wohin das Paket geschrieben wird (Vorgabe: der Paketordner, unter
                     seinem Namen)
    --install        das Paket auch in den Paketordner kopieren (die Vorgabe ohne --out)
    --replace        ein vorhandenes Paket mit demselben Dateinamen ersetzen
    --recursive      auch die Bilder der Unterordner
    --dry-run        für jedes Bild Eintragsnamen und Bildunterschrift ausgeben; nichts
                     schreiben
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Gestaltet ein Hintergrundbild: das Bild, gerahmt und beschriftet, auf einem Hintergrund für den Bildschirm.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>eine Bilddatei: JPEG, erweiterte oder platzierbare Windows-Metadatei</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>ein Kunstpaket: sein Bild --index N, oder mit --all-monitors und ohne --index
zufällig gezogene Bilder (siehe --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>Bild N des Pakets, ab 0 in der Reihenfolge des Pakets gezählt
(siehe tintwallctl pack info); sein Eintrag liefert die Beschriftung</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>der Titel der Beschriftung</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>das Jahr der Beschriftung; ein Jahr 0 wird nicht gezeigt</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>der Künstler der Beschriftung</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>der Bildschirm in Pixeln, jede Seite 1 bis 16384; ohne Angabe die Größe
der Anzeige, ohne Anzeige die Größe der letzten tintwall.bmp, sonst
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>der nicht von Leisten bedeckte Teil: links, oben, rechts, unten in Pixeln</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>wohin das Bild kommt: 0 zentriert, 1 unten rechts, 2 beides im Wechsel</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>die Größe des Bildes: 0 kleiner, 1 optimal, 2 größer</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>die Wirkung der Farben, die Summe aus 1 anregend, 2 neutral, 4 entspannend
(0 bis 7; 0 gilt als neutral)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 dunkler, 1 optimal, 2 heller</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 sanfter, 1 optimal, 2 kräftiger, 3 wechselnd
(die letzten fünf folgen ohne Angabe den gespeicherten Optionen des Programms)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>ein Hintergrundbild für jeden Monitor in seiner Größe und Arbeitsfläche;
--out schreibt die Fläche über alle, --install setzt sie so, wie die
Arbeitsumgebung sie nimmt (je Monitor, sonst übergreifend). Mit --pack
ohne --index bekommt jeder Monitor ein zufälliges Bild des Pakets, eines
für alle, außer MonitorMode ist 1 (jeder sein eigenes)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>eine Zahl ab 0, die die Zufallsauswahl wiederholbar macht</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>schreibt das Hintergrundbild; .bmp, .png, .jpg oder .jpeg bestimmt das Format</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>schreibt tintwall.bmp und setzt es wie eine Aktualisierung: als
Hintergrundbild und, wenn AlsoLockScreen an ist, auch für den Sperrbildschirm</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>gibt die Palette und die platzierten Rechtecke aus (mit --all-monitors
einen Block je Monitor, nach seiner Zeile &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>ein Kunstpaket</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>kein Paket: Die Datei kann nicht gelesen werden (Fehler %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>kein Paket: kein Archivkommentar (oder kein lesbares ZIP-Verzeichnis)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>kein Paket: Das Archiv enthält keine Einträge</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>kein Paket: Kein Eintrag endet auf .jpg, .wmf oder .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>kein Paket: Der Abschnitt [Pack] des Kommentars hat keinen Eintrag Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Bilder in Anzeigereihenfolge: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       Eintrag %1
       Bildunterschrift %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: kein Paket: ist ein Ordner (tintwallctl pack list FOLDER listet seine Pakete auf)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>Name passt nicht auf *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>ist kein Ordner (für eine einzelne Paketdatei: tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [Symbol %1] %2 (%3): %4, aktuell %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  übersprungen %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>übersprungen %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n Paket</numerusform>
            <numerusform>%n Pakete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n Datei übersprungen</numerusform>
            <numerusform>%n Dateien übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon nimmt 0 bis 9, nicht „%1“</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>kein Ordner und kein Bild angegeben</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: Paket „%2“, %3 (Probelauf, nichts geschrieben)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: Paket „%2“ von %3, %4 (Probelauf, nichts geschrieben)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      aus %1 (in JPEG umgewandelt)
      Bildunterschrift %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      aus %1
      Bildunterschrift %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>kein Paketordner: Der persönliche Ordner ist nicht bekannt</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>Der Paketordner %1 kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 existiert bereits (--replace ersetzt die Datei)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>kann nicht nach %1 kopieren: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: Paket „%2“, %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 ist kein Kunstpaket (siehe tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>keine Anzeige; gestaltet für %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 hat %2, ab 0 nummeriert</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>%1 in %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>%1 geschrieben; der Desktop wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>der Sperrbildschirm wurde nicht geändert: %1</translation>
    </message>
</context>
</TS>
