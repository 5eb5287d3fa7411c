<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>Plik nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Otwartych jest zbyt wiele plików</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>Uchwyt pliku jest nieprawidłowy</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>Brak wystarczającej ilości pamięci</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>Plik nie jest archiwum zip</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>Nośnik jest zabezpieczony przed zapisem</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>Dane są uszkodzone (niezgodna suma kontrolna)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>Urządzenie zgłosiło awarię</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Plik jest używany przez inny program</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Parametr jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>Plik nie jest prawidłowym pakietem</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>Ścieżka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>Plik jest większy, niż to dozwolone</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>Ścieżka wskazuje folder</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Wystąpił błąd wejścia/wyjścia urządzenia</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>Hasło jest nieprawidłowe</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>Operację anulowano</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Archiwum jest uszkodzone</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Ten rodzaj danych nie jest obsługiwany</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>Ścieżka prowadzi przez dowiązanie symboliczne</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, rozmiar %3 (ostatniej kompozycji pulpitu)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, ponieważ nie ma wcześniejszej kompozycji %3</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: wpis autostartu %1 uruchamia tę kompilację, %2; zainstaluj Tintwall i uruchom zainstalowany program, aby to zmienić.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>8-bajtowa data i godzina (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>liczba całkowita (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>Plik ustawień %1 zawiera „%2” jako wartość innego typu; wymagana jest %3. Popraw wartość albo usuń jej wiersz, aby wrócić do wartości domyślnej.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>większy niż 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>dowiązanie donikąd: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>dowiązanie poza folder</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>dowiązanie do folderu, pominięte</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>nie można odczytać folderu: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>plik skrócił się podczas odczytu</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>to nie format obrazu, który Tintwall potrafi odczytać lub przekonwertować</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall nie potrafi go wyświetlić: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>nie można zdekodować: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>nie można zapisać jako JPEG: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>nie można pomniejszyć: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>nazwy wpisu nie dałoby się odczytać tak, jak ją zapisano</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>brak obrazów, z których można utworzyć pakiet</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>żadnego z obrazów nie dało się użyć</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>nie udało się zapisać archiwum</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Nieznany błąd przerwał polecenie.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>Kompozycję zapisano w %1, ale nie udało się ustawić tapety: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Nie udało się ustawić ekranu blokady: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>trwa wykonywanie polecenia; spróbuj ponownie po jego zakończeniu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>W %1 nie znaleziono żadnego pakietu z obrazami; kompozycja nie ma obrazu.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Obraz: „%1” z pakietu „%2”.</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problem: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Kompozycję zapisano w %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Ostrzeżenie: nie zapisano ustawień: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Tapetę ustawiono za pomocą %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>Nie udało się ustawić tapety: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Nie udało się ustawić ekranu blokady: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 już działa; poproszono go o utworzenie nowej kompozycji: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: nie można otworzyć ekranu; tworzenie jednej kompozycji.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall już działa, ale w ciągu 2 sekund nie przyjął prośby o pokazanie się (brak jego gniazda w %1 lub program nie odpowiada).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: brak katalogu domowego: HOME nie jest ścieżką bezwzględną, a baza haseł nie podaje go dla użytkownika.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall ubiera pulpit w sztukę, która zmienia się z dnia na dzień. Każdy obraz pochodzi z pakietu i trafia na tło, którego kolory są dla niego komponowane: energetyczne, neutralne lub relaksujące, ciemniejsze lub jaśniejsze, łagodniejsze lub głębsze. Pozwól Tintwall samodzielnie zmieniać pulpit co kilka godzin albo przeglądaj obrazy samodzielnie na stronie Pakiety lub z ikony w obszarze powiadomień. Strona ze sztuką podpowiada, skąd wziąć więcej pakietów.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Strony Tintwall, zainstalowane razem z nim</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Polecany link!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: obszar powiadomień jest niedostępny, więc ikona nie jest wyświetlana; automatyczna zmiana trwa dalej, a ponowne uruchomienie programu otwiera jego okno.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Czy na pewno chcesz zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Czy na pewno chcesz usunąć pakiet „%1”?

Jego plik %2 zostanie skasowany.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Zainstaluj nowy pakiet…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Pakiety (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Utwórz pakiet z folderu</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Utwórz pakiet</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Nazwa nowego pakietu:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>Ekran blokady także pokazuje kompozycję z głównego monitora.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>Ekran blokady tego środowiska nie ma własnego obrazu do ustawienia: GNOME i Cinnamon pokazują tam tło pulpitu, inne nic.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Więcej &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Włącz technologię Tintwall™</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Automatycznie zmieniaj pulpit co</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>godz., ikona:</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>mały obrazek</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>mały zegar</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Ustaw rozmiar i położenie obrazu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Na środku</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalnie</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Ustaw składowe koloru, które wpływają wprost na zmysły i nastrój</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Wpływ</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Energetyczny</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutralny</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Relaksujący</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Łagodniej</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Głębiej</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Zmiennie</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Tylko główny</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Każdy własny obraz</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Wszystkie ten sam obraz</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Także ekran blokady</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Mniej</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Więcej pakietów…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>Więcej pakietów!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Utwórz pakiet z &amp;folderu…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Nie udało się zainstalować pakietu w folderze %1.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>upuszczonych plików</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Nie utworzono pakietu z %1: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>Pakiet „%1” utworzono z %2 bez tych plików:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>Więcej pakietów sztuki znajdziesz na naszej stronie!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>„%1” w „%2”</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Nie udało się usunąć pliku pakietu %1.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>P&amp;rzywróć pakiet przykładowy</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Przywróć pakiet przykładowy</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Nie udało się zapisać pakietu przykładowego w %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Pakiety</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>Więcej pa&amp;kietów!</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>&amp;Odśwież!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Samouczek</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>&amp;Odśwież!</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>&amp;Losowo!</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>&amp;Pobierz więcej pakietów!</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Instaluj…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>&amp;Sztuka…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Więcej pakietów…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>nieznany błąd przerwał tworzenie</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 ma ponad 1 GiB, a tyle wynosi największy pakiet, jaki instaluje Tintwall.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>to nie jest archiwum zip</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>to nie jest archiwum zip z opisem [Pack] w komentarzu</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>nie zawiera obrazów (pozycji .jpg, .emf ani .wmf)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>jego opis [Pack] nie ma pola Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>„%1” nie jest prawidłowym pakietem sztuki: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n pakiet zainstalowany</numerusform>
            <numerusform>%n pakiety zainstalowane</numerusform>
            <numerusform>%n pakietów zainstalowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>Nie udało się otworzyć odnośnika: nie znaleziono programu, który by go otworzył (przeglądarki ani programu pocztowego). Jego adres do skopiowania:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Zainstalowane pakiety</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Wybierz pakiet, aby obejrzeć jego obrazy; menu kontekstowe instaluje, tworzy i usuwa pakiety, a Delete usuwa zaznaczony.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Numer obrazu</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Pokazuje poprzedni obraz pakietu.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Pokazuje następny obraz pakietu.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Komponuje pokazany obraz i ustawia go na pulpicie.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Otwiera stronę ze sztuką, która podpowiada, skąd wziąć więcej pakietów.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Otwiera stronę pomocy w przeglądarce.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Otwiera strony w przeglądarce.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Pisze wiadomość do producenta.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>O Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>O polecanym linku</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Obraz polecanego linku</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Godziny między zmianami</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Ikona w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Wpływ kolorów</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Pokazuje lub ukrywa opcje kolorów i monitorów.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Zapisuje opcje i wraca do pakietów.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Przywraca zapisane opcje i wraca do pakietów.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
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
        <translation>w ciągu minuty</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>dziś o %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>jutro o %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Obraz: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Następna zmiana: %1</translation>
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
        <translation>Użycie: tintwall [/startup | /install | --help | --version]

Raz po raz zmienia tapetę pulpitu na kompozycje tworzone wokół obrazów z zainstalowanych
pakietów sztuki – z okna i z ikony w obszarze powiadomień.

  /startup   uruchom ukryty w obszarze powiadomień (wpis autostartu przy logowaniu)
  /install   twórz kompozycję za każdym razem, gdy okno staje się aktywne
  --help     wypisz ten tekst
  --version  wypisz wersję

Liczy się tylko pierwszy argument. Bez ekranu powstaje jedna kompozycja, która zostaje
zapisana i w miarę możliwości ustawiona jako tapeta. Działającym programem steruje tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>nie działa żadne środowisko pulpitu znane programowi Tintwall; ustaw polecenie ustawiające tapetę za pomocą „tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;”</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>obraz %1 nie istnieje</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>nie podano obrazu</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>nie można uruchomić programu %1</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>program %1 uległ awarii%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>program %1 zakończył się niepowodzeniem z kodem wyjścia %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>polecenie tapety jest puste lub ma niezamknięty cudzysłów</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>usługa ustawień XFCE (xfconfd) nie działa na magistrali sesji</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>usługa ustawień XFCE zawiodła: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>nie podano obrazu dla żadnego monitora</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>brak magistrali sesji, przez którą można dotrzeć do usługi ustawień XFCE</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>pulpit XFCE nie ma ustawienia last-image do zmiany</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>brak magistrali sesji, przez którą można dotrzeć do powłoki Plasma</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>powłoka Plasma nie działa na magistrali sesji</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>powłoka Plasma odrzuciła tapetę: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>nie można odczytać obrazu %1</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>brak ekranu X, na którym można narysować tło</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>format pikseli ekranu X nie jest obsługiwany</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>ekran X został zamknięty podczas ustawiania tła</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>nie można ustawić ekranu blokady: brak kwriteconfig6 lub kwriteconfig5</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>nie ustawiono ekranu blokady: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), przez które zapisywane są ustawienia GSettings, nie jest zainstalowane</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>nie zainstalowano żadnych schematów GSettings</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>schemat ustawień %1 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>ścieżki %1 nie można zapisać jako adresu pliku</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>tryb tapety %1 to „none” (profil „%2”), więc żaden obraz nie jest wyświetlany: wybierz inny tryb w preferencjach pulpitu LXQt (Tło)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>kompozytor nie odpowiedział</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>kompozytor odrzucił tło: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>ścieżki %1 nie można bezpiecznie przekazać kompozytorowi</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>nie podano obrazu dla żadnego wyjścia</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>kompozytor nie podaje gniazda IPC (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>użycie: tintwallctl POLECENIE [ARGUMENTY]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>użycie: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall nie jest uruchomiony.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (działający program pokazuje swoje okno lub je ukrywa)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (działający program ponownie tworzy bieżący obraz)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (działający program pokazuje losowy obraz)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (działający program pokazuje następny obraz)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (działający program pokazuje poprzedni obraz)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (działający program zapisuje dane i kończy pracę)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Rysuje plik obrazu rozciągnięty do podanego rozmiaru, na białym tle.
  PLIK          JPEG, rozszerzony lub pozycjonowalny metaplik Windows
  --size SxW    szerokość i wysokość rysunku w pikselach, każda od 1 do 16384
  --out PLIK    dokąd go zapisać; .bmp, .png, .jpg lub .jpeg określa format
  --verbose     mówi, co zawiera obraz i co z niego jest rysowane
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size wymaga SxW, np. 800x600, a nie „%1”</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size musi mieścić się między 1x1 a 16384x16384, a nie %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>tylko jeden plik obrazu, nie także „%1”</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>podaj PLIK obrazu, --size SxW i --out PLIK</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: nie ustawiono tapety (mechanizm %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>tapetę ustawiono za pomocą %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(brak polecenia tapety: używany jest mechanizm środowiska pulpitu)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 wymaga liczby, a nie „%2”</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 ma niewłaściwą postać: „%2”</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen musi mieścić się między 1x1 a 16384x16384</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index liczy od 0, a nie %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 musi mieścić się między 0 a %2, a nie %3 (zob. tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack wymaga --index N (od 0) i nie dopuszcza --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors bierze własny rozmiar każdego monitora: bez --screen i --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors przyjmuje --out PLIK albo --install, nie oba naraz</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>podaj --out PLIK albo --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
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
        <translation>Jak Tintwall czyta pakiety (info i list niczego nie zmieniają) i jak utworzyć pakiet.
  info FILE.zip...   dla każdego pliku werdykt, jego sekcja [Pack] i obrazy w kolejności
                     wyświetlania, numerowane od 0 tak, jak liczy compose --index; kod
                     wyjścia 1, gdy plik nie jest pakietem
  list [FOLDER]      pakiety z folderu (bez niego: z folderu pakietów) w kolejności strony
                     Pakiety, z numerem ikony (od 0 do 9, ikony pakietów w kolejności
                     programu) i bieżącym obrazem liczonym od 0; potem pominięte pliki i
                     powód
  --tsv              wiersze rozdzielane tabulatorami dla skryptów: tabulator, nowy wiersz,
                     CR i ukośnik wsteczny są zapisywane jako \t, \n, \r i \\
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
        <translation>  make FOLDER|FILE...  pakiet z podanych obrazów i obrazów z folderów, w kolejności nazw;
                     JPEG, EMF i WMF są zapisywane bez zmian, PNG, WebP, TIFF, BMP i GIF
                     konwertowane do JPEG, a inne pliki pomijane z podaniem powodu. Podpisy
                     pochodzą z metadanych obrazów, w przeciwnym razie z nazw plików („1889
                     - Tytuł - Artysta.png”), a w ostateczności tytułem jest nazwa pliku
    --name NAME      nazwa pakietu (domyślnie: nazwa pierwszego folderu)
    --author NAME    artysta pakietu dla obrazów, które go nie podają (domyślnie: artysta
                     wspólny dla wszystkich obrazów)
    --icon N         ikona pakietu, od 0 do 9
    --out FILE.zip   dokąd zapisać pakiet (domyślnie: folder pakietów, pod jego nazwą)
    --install        skopiuj pakiet także do folderu pakietów (domyślne bez --out)
    --replace        zastąp istniejący pakiet o tej samej nazwie pliku
    --recursive      także obrazy z podfolderów
    --dry-run        wypisz nazwę wpisu i podpis każdego obrazu; niczego nie zapisuj
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Tworzy jedną kompozycję: obraz w ramce i z podpisem na tle dopasowanym do ekranu.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>plik obrazu: JPEG, rozszerzony lub pozycjonowalny metaplik Windows</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>pakiet: jego obraz --index N albo, z --all-monitors i bez --index,
obrazy losowane (zob. --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>obraz N z pakietu, liczony od 0 w kolejności pakietu
(zob. tintwallctl pack info); jego opis daje podpis</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>tytuł w podpisie</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>rok w podpisie; rok 0 nie jest pokazywany</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>artysta w podpisie</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>ekran w pikselach, każdy bok od 1 do 16384; bez tej opcji rozmiar
wyświetlacza, bez wyświetlacza rozmiar ostatniego tintwall.bmp, a w
ostateczności 1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>część niezasłonięta panelami: lewo, góra, prawo, dół w pikselach</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>gdzie trafia obraz: 0 na środku, 1 w prawym dolnym rogu, 2 na zmianę</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>rozmiar obrazu: 0 mniejszy, 1 optymalny, 2 większy</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>nastrój kolorów, suma 1 energetyczny, 2 neutralny, 4 relaksujący
(od 0 do 7; 0 liczy się jako neutralny)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 ciemniej, 1 optymalnie, 2 jaśniej</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 łagodniej, 1 optymalnie, 2 głębiej, 3 zmiennie
(pięć ostatnich domyślnie bierze zapisane opcje programu)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>kompozycja dla każdego monitora w jego rozmiarze i obszarze roboczym;
--out zapisuje płótno obejmujące wszystkie, --install ustawia je tak,
jak przyjmuje je pulpit (dla każdego monitora albo rozciągnięte). Z
--pack bez --index każdy monitor dostaje losowy obraz z pakietu, jeden
dla wszystkich, chyba że MonitorMode wynosi 1 (każdy własny)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>liczba od 0, dzięki której losowe wybory są powtarzalne</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>zapisuje kompozycję; .bmp, .png, .jpg lub .jpeg określa format</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>zapisuje tintwall.bmp i ustawia go jak odświeżenie: jako tapetę, a gdy
AlsoLockScreen jest włączone, także na ekranie blokady</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>wypisuje paletę i rozmieszczone prostokąty (z --all-monitors jeden
blok na monitor, po jego wierszu &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>pakiet</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>to nie pakiet: nie można odczytać pliku (błąd %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>to nie pakiet: brak komentarza archiwum (lub brak czytelnego katalogu zip)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>to nie pakiet: archiwum nie ma żadnych wpisów</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>to nie pakiet: żaden wpis nie kończy się na .jpg, .wmf ani .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>to nie pakiet: sekcja [Pack] komentarza nie ma klucza Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Obrazy w kolejności wyświetlania: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       wpis %1
       podpis %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: to nie pakiet: to folder (tintwallctl pack list FOLDER wyświetla jego pakiety)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>nazwa nie pasuje do *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie zwykły plik</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>nie jest folderem (dla pojedynczego pliku pakietu użyj tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [ikona %1] %2 (%3): %4, bieżący %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  pominięto %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>pominięto %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n pakiet</numerusform>
            <numerusform>%n pakiety</numerusform>
            <numerusform>%n pakietów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n plik pominięty</numerusform>
            <numerusform>%n pliki pominięte</numerusform>
            <numerusform>%n plików pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n obraz</numerusform>
            <numerusform>%n obrazy</numerusform>
            <numerusform>%n obrazów</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon przyjmuje od 0 do 9, nie „%1”</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>nie podano folderu ani obrazu</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: pakiet „%2”, %3 (próba, niczego nie zapisano)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: pakiet „%2” autorstwa %3, %4 (próba, niczego nie zapisano)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      z %1 (skonwertowany do JPEG)
      podpis %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      z %1
      podpis %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>brak folderu pakietów: folder domowy jest nieznany</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>nie można przygotować folderu pakietów %1</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 już istnieje (--replace go zastępuje)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>nie można skopiować do %1: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: pakiet „%2”, %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 nie jest pakietem (zobacz tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>brak ekranu; kompozycja dla %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 zawiera: %2, numeracja od 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>nie można odczytać %1 w %2: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>błąd %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>zapisano %1; pulpit nie został zmieniony: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>ekran blokady nie został zmieniony: %1</translation>
    </message>
</context>
</TS>
