<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>Il file non è un file regolare</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>Impossibile trovare il file</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>Impossibile trovare la cartella</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>L’handle del file non è valido</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>Memoria insufficiente per questa operazione</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>Il file non è un archivio zip</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>Il supporto è protetto da scrittura</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>I dati sono danneggiati (checksum non corrispondente)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>Il dispositivo ha segnalato un guasto</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Il file è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Un parametro non è valido</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>Il file non è un pacchetto artistico valido</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>Il percorso non è valido</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Il nome del file è troppo lungo</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>Il file supera la dimensione consentita</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>Il percorso è una cartella</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Si è verificato un errore di input/output sul dispositivo</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>La password non è corretta</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>L’operazione è stata annullata</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>L’archivio è danneggiato</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Questo tipo di dati non è supportato</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>Il percorso passa per un collegamento simbolico</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, la dimensione di %3 (l’ultima del desktop)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, perché non c’è una composizione precedente %3</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: la voce di avvio automatico %1 avvia questa build, %2; installa Tintwall e avvia il programma installato per cambiarlo.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>una data e ora di 8 byte (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>un numero intero (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>Il file delle impostazioni %1 contiene «%2» come valore di un altro tipo; deve essere %3. Correggi il valore oppure elimina la sua riga per tornare al valore predefinito.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>supera 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>un collegamento che non porta a nulla: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>un collegamento che esce dalla cartella</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un collegamento a una cartella, non seguito</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>il file si è accorciato durante la lettura</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>non è un formato immagine che Tintwall sa leggere o convertire</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall non può mostrarla: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>impossibile decodificarla: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>impossibile scriverla come JPEG: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>impossibile ridurla: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>il suo nome di voce non si rileggerebbe come è stato scritto</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>nessuna immagine con cui creare un pacchetto</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>nessuna delle immagini è utilizzabile</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>impossibile scrivere l’archivio</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Un errore sconosciuto ha interrotto il comando.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>La composizione è stata salvata in %1, ma non è stato possibile impostare lo sfondo: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Impossibile impostare la schermata di blocco: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>è in corso un comando; riprova al suo termine</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>Non è stato trovato alcun pacchetto artistico con immagini in %1; la composizione non ha immagini.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Immagine: «%1» dal pacchetto «%2».</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problema: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Composizione salvata in %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Attenzione: le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Sfondo impostato tramite %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>Impossibile impostare lo sfondo: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Impossibile impostare la schermata di blocco: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 è già in esecuzione; gli è stato chiesto di creare una nuova composizione: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: impossibile aprire un display; viene creata una composizione.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall è già in esecuzione ma non ha accettato la richiesta di mostrarsi entro 2 secondi (il suo socket in %1 manca oppure non risponde).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: nessuna cartella home: HOME non è un percorso assoluto e il database delle password non ne indica una per l’utente.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall veste il desktop di opere d’arte che cambiano con il giorno. Ogni immagine proviene da un pacchetto ed è posta su uno sfondo i cui colori sono composti apposta per lei: energici, neutri o rilassanti, più scuri o più chiari, più tenui o più intensi. Lascia che Tintwall cambi il desktop da solo ogni qualche ora, oppure sfoglia tu le immagini dalla pagina Pacchetti o dall’icona nell’area di notifica. La pagina dell’arte spiega dove trovare altri pacchetti.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Le pagine di Tintwall, installate con esso</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Link in evidenza!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: non è disponibile un’area di notifica, quindi non viene mostrata alcuna icona; il cambio automatico continua e avviando di nuovo il programma se ne apre la finestra.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Vuoi davvero uscire dall’applicazione?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Vuoi davvero rimuovere il pacchetto «%1»?

Il suo file %2 verrà eliminato.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Installa un nuovo pacchetto…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Pacchetti (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Crea un pacchetto da una cartella</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Crea un pacchetto</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Nome del nuovo pacchetto:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>Anche la schermata di blocco mostra la composizione del monitor principale.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>La schermata di blocco di questo desktop non ha un’immagine propria da impostare: GNOME e Cinnamon vi mostrano lo sfondo del desktop, gli altri nessuno.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>A&amp;ltro &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Attiva la tecnologia Tintwall™</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Cambia automaticamente il desktop ogni</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>ore, con</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>nessuna icona</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>una piccola immagine</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>un piccolo orologio</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>nell’area di notifica</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Imposta dimensione e posizione dell’immagine</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccola</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Imposta le componenti del colore che agiscono direttamente su sensi e umore</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Energico</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Rilassante</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Più scura</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Più chiara</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Più tenue</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Più intensa</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Solo il principale</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Ognuno la sua immagine</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Tutti la stessa immagine</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Anche la schermata di blocco</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Meno</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>A&amp;ltri pacchetti…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>Altri pacchetti!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Crea un pacchetto da una &amp;cartella…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Impossibile installare il pacchetto nella cartella %1.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>i file trascinati</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Nessun pacchetto creato da %1: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>Il pacchetto «%1» è stato creato da %2 senza questi file:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>Trova altri pacchetti d’arte sul nostro sito!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>«%1» in «%2»</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Impossibile rimuovere il file del pacchetto %1.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>Ri&amp;pristina il pacchetto di esempio</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Ripristina il pacchetto di esempio</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Impossibile scrivere il pacchetto di esempio in %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>A&amp;ltri pacchetti!</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>A&amp;ggiorna!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>A&amp;ggiorna!</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>&amp;Casuale!</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>&amp;Trova altri pacchetti!</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Installa…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Imp&amp;ostazioni…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>A&amp;rte…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>A&amp;ltri pacchetti…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>un errore sconosciuto ha interrotto la creazione</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 supera 1 GiB, la dimensione massima di un pacchetto d’arte che Tintwall installa.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>non è un archivio zip</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>non è un archivio zip con una descrizione [Pack] nel commento</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>non contiene immagini (voci .jpg, .emf o .wmf)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>la sua descrizione [Pack] non ha Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>«%1» non è un pacchetto d’arte valido: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n pacchetto installato</numerusform>
            <numerusform>%n pacchetti installati</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>Impossibile aprire il collegamento: non è stato trovato alcun programma per aprirlo (un browser web o un programma di posta). Il suo indirizzo, da copiare in uno di essi:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Pacchetti installati</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Seleziona un pacchetto per vederne le immagini; il menu contestuale installa, crea e rimuove pacchetti, e Canc rimuove quello selezionato.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Numero dell’immagine</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Mostra l’immagine precedente del pacchetto.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Mostra l’immagine successiva del pacchetto.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Compone l’immagine mostrata e la mette sul desktop.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Apre la pagina dell’arte, che spiega dove trovare altri pacchetti.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Apre la pagina di aiuto nel browser.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Apre le pagine nel browser.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Scrive un’e-mail al produttore.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Informazioni su Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>Informazioni sul link in evidenza</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Immagine del link in evidenza</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Ore tra un cambio e l’altro</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Icona nell’area di notifica</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Effetto del colore</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Mostra o nasconde le opzioni di colore e di schermo.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Salva le opzioni e torna ai pacchetti.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Ripristina le opzioni salvate e torna ai pacchetti.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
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
        <translation>entro un minuto</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>oggi alle %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>domani alle %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Immagine: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Prossimo cambio: %1</translation>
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
        <translation>Uso: tintwall [/startup | /install | --help | --version]

Cambia di continuo lo sfondo del desktop con composizioni create attorno alle immagini
dei pacchetti d’arte installati, da una finestra e da un’icona nell’area di notifica.

  /startup   avvia nascosto nell’area di notifica (la voce di avvio automatico)
  /install   crea una composizione ogni volta che la finestra diventa attiva
  --help     mostra questo testo
  --version  mostra la versione

Conta solo il primo argomento. Senza schermo, viene creata una composizione, salvata e,
dove possibile, impostata come sfondo. Controlla un programma in esecuzione con tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>non è in esecuzione nessun desktop noto a Tintwall; impostare un comando che imposti lo sfondo con «tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;»</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>l’immagine %1 non esiste</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>non è stata indicata alcuna immagine</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>impossibile avviare il programma %1</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>il programma %1 si è arrestato in modo anomalo%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>il programma %1 non è riuscito, con stato di uscita %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>il comando dello sfondo è vuoto o ha una virgoletta non chiusa</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>il servizio delle impostazioni di XFCE (xfconfd) non è in esecuzione sul bus di sessione</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>il servizio delle impostazioni di XFCE non è riuscito: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>non è stata indicata alcuna immagine per nessun monitor</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>non c’è un bus di sessione per raggiungere il servizio delle impostazioni di XFCE</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>il desktop XFCE non ha alcuna impostazione last-image da modificare</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>non c’è un bus di sessione per raggiungere la shell di Plasma</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>la shell di Plasma non è in esecuzione sul bus di sessione</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>la shell di Plasma ha rifiutato lo sfondo: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>impossibile leggere l’immagine %1</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>non c’è un display X su cui disegnare lo sfondo</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>il formato dei pixel del display X non è supportato</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>il display X si è chiuso mentre veniva impostato lo sfondo</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>impossibile impostare la schermata di blocco: manca kwriteconfig6 o kwriteconfig5</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>la schermata di blocco non è stata impostata: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), tramite cui si scrive GSettings, non è installato</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>non è installato alcuno schema GSettings</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>lo schema delle impostazioni %1 non è installato</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>il percorso %1 non può essere scritto come indirizzo di file</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>la modalità dello sfondo di %1 è «none» (profilo «%2»), quindi non viene mostrata alcuna immagine: scegliere un’altra modalità nelle preferenze del desktop di LXQt (Sfondo)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>il compositor non ha inviato alcuna risposta</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>il compositor ha rifiutato lo sfondo: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>il percorso %1 non può essere passato in sicurezza al compositor</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>non è stata indicata alcuna immagine per nessuna uscita</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>il compositor non annuncia alcun socket IPC (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>uso: tintwallctl COMANDO [ARGOMENTI]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall non è in esecuzione.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (il programma in esecuzione mostra la sua finestra o la nasconde)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (il programma in esecuzione ricompone l’immagine attuale)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (il programma in esecuzione mostra un’immagine a caso)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (il programma in esecuzione mostra l’immagine successiva)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (il programma in esecuzione mostra l’immagine precedente)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (il programma in esecuzione salva e termina)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Disegna un file immagine allungato a una dimensione, su bianco.
  FILE          un JPEG, un metafile di Windows avanzato o posizionabile
  --size LxA    larghezza e altezza del disegno in pixel, ciascuna da 1 a 16384
  --out FILE    dove scriverlo; .bmp, .png, .jpg o .jpeg indica il formato
  --verbose     dice cosa contiene l’immagine e cosa ne viene disegnato
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size richiede LxA, ad esempio 800x600, non «%1»</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size deve essere compreso tra 1x1 e 16384x16384, non %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>un solo file immagine, non anche «%1»</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>indica il FILE immagine, --size LxA e --out FILE</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: sfondo non impostato (backend %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>sfondo impostato tramite %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(nessun comando per lo sfondo: viene usato il backend del desktop)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 richiede un numero, non «%2»</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 ha un formato errato: «%2»</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen deve essere compreso tra 1x1 e 16384x16384</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index conta da 0, non %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 deve essere compreso tra 0 e %2, non %3 (vedi tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack richiede --index N (da 0) e nessun --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors usa le dimensioni di ogni monitor: niente --screen né --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors accetta --out FILE oppure --install, non entrambi</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>indica --out FILE oppure --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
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
        <translation>Come Tintwall legge i pacchetti d’arte (info e list non modificano nulla) e come crearne uno.
  info FILE.zip...   per ogni file il verdetto, la sua sezione [Pack] e le sue immagini
                     nell’ordine di visualizzazione, numerate da 0 come le conta compose
                     --index; stato di uscita 1 se un file non è un pacchetto
  list [FOLDER]      i pacchetti della cartella (senza, la cartella dei pacchetti)
                     nell’ordine della pagina Pacchetti, con il numero dell’icona (da 0 a 9,
                     le icone dei pacchetti nell’ordine del programma) e l’immagine attuale,
                     contata da 0; poi i file saltati e perché
  --tsv              righe separate da tabulazioni per gli script: tabulazione, a capo, CR e
                     barra rovesciata sono scritti come \t, \n, \r e \\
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
        <translation>  make FOLDER|FILE...  un pacchetto d’arte con le immagini indicate e quelle delle cartelle,
                     in ordine di nome; JPEG, EMF e WMF sono memorizzati così come sono,
                     PNG, WebP, TIFF, BMP e GIF convertiti in JPEG, gli altri file saltati
                     indicandone il motivo. Le didascalie vengono dai metadati delle
                     immagini, altrimenti dai nomi dei file («1889 - Titolo - Artista.png»),
                     altrimenti il nome del file è il titolo
    --name NAME      il nome del pacchetto (predefinito: il nome della prima cartella)
    --author NAME    l’artista del pacchetto, per le immagini che non ne indicano uno
                     (predefinito: l’artista comune a tutte le immagini)
    --icon N         l’icona del pacchetto, da 0 a 9
    --out FILE.zip   dove scrivere il pacchetto (predefinito: la cartella dei pacchetti, con
                     il suo nome)
    --install        copia anche il pacchetto nella cartella dei pacchetti (il comportamento
                     predefinito senza --out)
    --replace        sostituisce un pacchetto esistente con lo stesso nome di file
    --recursive      anche le immagini delle sottocartelle
    --dry-run        mostra il nome della voce e la didascalia di ogni immagine; non scrive
                     nulla
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Compone un’immagine: l’immagine, incorniciata e con didascalia, su uno sfondo per lo schermo.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>un file immagine: JPEG, metafile di Windows avanzato o posizionabile</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>un pacchetto d’arte: la sua immagine --index N, oppure con --all-monitors e
senza --index immagini estratte a caso (vedi --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>l’immagine N del pacchetto, contata da 0 nell’ordine del pacchetto
(vedi tintwallctl pack info); la sua scheda fornisce la didascalia</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>il titolo della didascalia</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>l’anno della didascalia; un anno 0 non viene mostrato</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>l’artista della didascalia</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>lo schermo in pixel, ogni lato da 1 a 16384; se manca, la dimensione
del display, senza display quella dell’ultimo tintwall.bmp, altrimenti
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>la parte non coperta dai pannelli: sinistra, alto, destra, basso in pixel</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>dove va l’immagine: 0 al centro, 1 in basso a destra, 2 entrambe a turno</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>la dimensione dell’immagine: 0 più piccola, 1 ottimale, 2 più grande</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>l’atmosfera dei colori, la somma di 1 energica, 2 neutra, 4 rilassante
(da 0 a 7; 0 vale come neutra)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 più scura, 1 ottimale, 2 più chiara</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 più tenue, 1 ottimale, 2 più intensa, 3 variabile
(le ultime cinque valgono di norma le opzioni salvate del programma)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>una composizione per ogni monitor con le sue dimensioni e area di lavoro;
--out scrive la tela che li copre tutti, --install le imposta come le
accetta il desktop (per monitor, altrimenti estese). Con --pack e senza
--index ogni monitor riceve un’immagine del pacchetto estratta a caso, la
stessa per tutti a meno che MonitorMode sia 1 (ognuno la sua)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>un numero da 0 che rende ripetibili le scelte casuali</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>scrive la composizione; .bmp, .png, .jpg o .jpeg indica il formato</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>scrive tintwall.bmp e lo imposta come un aggiornamento: lo sfondo e,
se AlsoLockScreen è attivo, anche la schermata di blocco</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>stampa la tavolozza e i rettangoli posizionati (con --all-monitors un
blocco per monitor, dopo la sua riga &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>un pacchetto d’arte</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>non è un pacchetto: impossibile leggere il file (errore %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>non è un pacchetto: nessun commento dell’archivio (o nessuna directory zip leggibile)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>non è un pacchetto: l’archivio non ha voci</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>non è un pacchetto: nessuna voce termina con .jpg, .wmf o .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>non è un pacchetto: la sezione [Pack] del commento non ha Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Immagini nell’ordine di visualizzazione: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       voce %1
       didascalia %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: non è un pacchetto: è una cartella (tintwallctl pack list FOLDER ne elenca i pacchetti)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>il nome non corrisponde a *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>cartella inesistente</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>non è una cartella (per un file di pacchetto usare tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [icona %1] %2 (%3): %4, corrente %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  saltato %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>saltato %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n pacchetto</numerusform>
            <numerusform>%n pacchetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n file saltato</numerusform>
            <numerusform>%n file saltati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon accetta da 0 a 9, non «%1»</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>nessuna cartella o immagine indicata</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: pacchetto «%2», %3 (prova, nulla è stato scritto)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: pacchetto «%2» di %3, %4 (prova, nulla è stato scritto)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      da %1 (convertito in JPEG)
      didascalia %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      da %1
      didascalia %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>nessuna cartella dei pacchetti: la cartella home non è nota</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>impossibile preparare la cartella dei pacchetti %1</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 esiste già (--replace lo sostituisce)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>impossibile copiare in %1: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: pacchetto «%2», %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>impossibile leggere l’immagine %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 non è un pacchetto d’arte (vedere tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>nessuno schermo; composizione per %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 ha %2, con numerazione da 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>impossibile leggere %1 in %2: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>errore %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>scritto %1; il desktop non è stato modificato: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>la schermata di blocco non è stata modificata: %1</translation>
    </message>
</context>
</TS>
