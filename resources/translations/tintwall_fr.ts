<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>Le fichier n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>Le fichier est introuvable</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>Le dossier est introuvable</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>L’accès a été refusé</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>Le descripteur de fichier n’est pas valide</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>La mémoire est insuffisante pour cela</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>Le fichier n’est pas une archive zip</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>Le support est protégé en écriture</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>Les données sont endommagées (somme de contrôle incorrecte)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>Le périphérique a signalé une panne</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Un paramètre n’est pas valide</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>Le fichier n’est pas un pack d’art valide</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>Le chemin n’est pas valide</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>Le fichier dépasse la taille autorisée</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>Le chemin est un dossier</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Une erreur d’entrée/sortie s’est produite sur le périphérique</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>Le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>L’opération a été annulée</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>L’archive est endommagée</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Ce type de données n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>Le chemin passe par un lien symbolique</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, la taille de %3 (la dernière du bureau)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, car il n’y a pas de composition antérieure %3</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall : l’entrée de démarrage automatique %1 lance cette compilation, %2 ; installez Tintwall et lancez le programme installé pour changer cela.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>une date-heure sur 8 octets (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>un nombre entier (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>Le fichier de réglages %1 contient « %2 » avec une valeur d’un autre type ; il faut %3. Corrigez la valeur ou supprimez sa ligne pour revenir à la valeur par défaut.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>plus de 512 Mio</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>un lien vers rien : %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>un lien vers l’extérieur du dossier</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un lien vers un dossier, non suivi</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>le dossier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>le fichier a raccourci pendant la lecture</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>pas un format d’image que Tintwall sait lire ou convertir</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall ne peut pas l’afficher : %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>ne peut pas être décodée : %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>ne peut pas être écrite en JPEG : %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>ne peut pas être réduite : %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>son nom d’entrée ne se relirait pas tel qu’il a été écrit</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>aucune image pour en faire un pack</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>aucune des images n’a pu être utilisée</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>l’archive n’a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Une erreur inconnue a interrompu la commande.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>La composition a été enregistrée dans %1, mais le fond d’écran n’a pas pu être appliqué : %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Impossible de modifier l’écran de verrouillage : %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>une commande est en cours ; réessayez lorsqu’elle sera terminée</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>Aucun pack d’art contenant des images n’a été trouvé dans %1 ; la composition n’a pas d’image.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Image : « %1 » du pack « %2 ».</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problème : %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Composition enregistrée dans %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Attention : les réglages n’ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Fond d’écran appliqué via %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>Impossible d’appliquer le fond d’écran : %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Impossible de modifier l’écran de verrouillage : %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 est déjà lancé ; il lui a été demandé de créer une nouvelle composition : %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2 : aucun affichage n’a pu être ouvert ; création d’une composition.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall : Tintwall est déjà lancé mais n’a pas accepté la demande de s’afficher dans les 2 secondes (son socket dans %1 est absent ou il ne répond pas).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall : pas de dossier personnel : HOME n’est pas un chemin absolu et la base des mots de passe n’en indique aucun pour l’utilisateur.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall habille votre bureau d’œuvres d’art qui changent au fil des jours. Chaque image provient d’un pack et se pose sur un fond dont les couleurs sont composées pour elle : énergiques, neutres ou apaisantes, plus sombres ou plus claires, plus douces ou plus profondes. Laissez Tintwall changer le bureau tout seul toutes les quelques heures, ou parcourez vous-même les images depuis la page Packs ou depuis l’icône de la zone de notification. La page Art indique où trouver d’autres packs.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Les pages de Tintwall, installées avec lui</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Lien à la une !</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1 : aucune zone de notification n’est disponible, aucune icône n’est donc affichée ; le changement automatique continue et relancer le programme ouvre sa fenêtre.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Voulez-vous vraiment quitter l’application ?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Voulez-vous vraiment supprimer le pack « %1 » ?

Son fichier %2 sera effacé.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Installer un nouveau pack…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Packs (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Créer un pack à partir d’un dossier</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Créer un pack</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Nom du nouveau pack :</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>L’écran de verrouillage affiche aussi la composition de l’écran principal.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>L’écran de verrouillage de ce bureau n’a pas d’image propre à définir : GNOME et Cinnamon y montrent le fond du bureau, les autres aucun.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Plus &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Activer la technologie Tintwall™</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Changer automatiquement mon bureau toutes les</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>heures, avec</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>aucune icône</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>une petite image</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>une petite horloge</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>dans la zone de notification</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Régler la taille et la position de l’image</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Régler les composantes de la couleur qui agissent directement sur les sens et l’esprit</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Énergique</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Apaisant</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Plus claire</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Plus douce</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Plus profonde</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Principal seulement</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Chacun son image</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Tous la même image</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Écran de verrouillage aussi</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Moins</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Plus de packs…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>D’autres packs !</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Créer un pack à partir d’un &amp;dossier…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Le pack n’a pas pu être installé dans le dossier %1.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>les fichiers déposés</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Aucun pack n’a été créé à partir de %1 : %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>Le pack « %1 » a été créé à partir de %2 sans ces fichiers :</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>D’autres packs d’art vous attendent sur notre site !</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>« %1 » dans « %2 »</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible : %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Le fichier du pack %1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>&amp;Restaurer le pack d’exemples</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Restaurer le pack d’exemples</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Le pack d’exemples n’a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Packs</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivante &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>P&amp;lus de packs !</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>&amp;Actualiser !</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Didacticiel</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>&amp;Actualiser !</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>Au &amp;hasard !</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>&amp;Obtenir d’autres packs !</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Installer…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Pa&amp;ramètres…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>Ar&amp;t…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Plus de packs…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>une erreur inconnue a interrompu la création</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 dépasse 1 Gio, la taille maximale d’un pack d’art que Tintwall installe.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>ce n’est pas une archive zip</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il est illisible : %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>ce n’est pas une archive zip dont le commentaire contient une description [Pack]</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>il ne contient aucune image (entrées .jpg, .emf ou .wmf)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>sa description [Pack] n’a pas de Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>« %1 » n’est pas un pack d’art valide : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n pack installé</numerusform>
            <numerusform>%n packs installés</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>Le lien n’a pas pu être ouvert : aucun programme pour l’ouvrir n’a été trouvé (navigateur web ou logiciel de messagerie). Son adresse, à copier dans l’un d’eux :

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Packs installés</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Sélectionnez un pack pour en voir les images ; le menu contextuel installe, crée et supprime des packs, et Suppr supprime celui qui est sélectionné.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Numéro de l’image</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Affiche l’image précédente du pack.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Affiche l’image suivante du pack.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Compose l’image affichée et la met sur le bureau.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Ouvre la page Art, qui indique où trouver d’autres packs.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Ouvre la page d’aide dans le navigateur.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Ouvre les pages dans le navigateur.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Écrit un message au fabricant.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>À propos de Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>À propos du lien à la une</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Image du lien à la une</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Heures entre deux changements</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Effet des couleurs</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Affiche ou masque les options de couleur et d’écran.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Enregistre les options et revient aux packs.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Rétablit les options enregistrées et revient aux packs.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Onglets</translation>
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
        <translation>dans la minute</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>aujourd’hui à %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>demain à %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Prochain changement : %1</translation>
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
        <translation>Utilisation : tintwall [/startup | /install | --help | --version]

Renouvelle sans cesse le fond d’écran du bureau avec des compositions créées autour des
images des packs d’art installés, depuis une fenêtre et une icône de la zone de notification.

  /startup   démarrer masqué dans la zone de notification (l’entrée de démarrage automatique)
  /install   composer une image chaque fois que la fenêtre devient active
  --help     afficher ce texte
  --version  afficher la version

Seul le premier argument compte. Sans affichage, une composition est créée, enregistrée
et définie comme fond d’écran si possible. Pilotez un programme en cours avec tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>aucun bureau connu de Tintwall n’est en cours d’exécution ; définissez une commande qui applique le fond d’écran avec « tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos; »</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>l’image %1 n’existe pas</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>aucune image n’a été indiquée</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>le programme %1 ne peut pas être lancé</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>le programme %1 a planté%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>le programme %1 a échoué avec le code de sortie %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>la commande du fond d’écran est vide ou contient un guillemet non fermé</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>le service de paramètres de XFCE (xfconfd) ne tourne pas sur le bus de session</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>le service de paramètres de XFCE a échoué : %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>aucune image n’a été indiquée pour un moniteur</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>il n’y a pas de bus de session pour joindre le service de paramètres de XFCE</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>le bureau XFCE n’a aucun réglage last-image à modifier</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>il n’y a pas de bus de session pour joindre le shell Plasma</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>le shell Plasma ne tourne pas sur le bus de session</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>le shell Plasma a refusé le fond d’écran : %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>l’image %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>il n’y a pas d’affichage X sur lequel dessiner l’arrière-plan</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>le format de pixel de l’affichage X n’est pas pris en charge</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>l’affichage X s’est fermé pendant l’application de l’arrière-plan</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>l’écran de verrouillage ne peut pas être modifié : kwriteconfig6 ou kwriteconfig5 est absent</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>l’écran de verrouillage n’a pas été modifié : %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), par lequel GSettings est écrit, n’est pas installé</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>aucun schéma GSettings n’est installé</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>le schéma de paramètres %1 n’est pas installé</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>le chemin %1 ne peut pas s’écrire comme adresse de fichier</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>le mode de fond d’écran de %1 est « none » (profil « %2 »), donc aucune image n’est affichée : choisissez un autre mode dans les préférences du bureau de LXQt (Arrière-plan)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>le compositeur n’a envoyé aucune réponse</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>le compositeur a refusé l’arrière-plan : %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>le chemin %1 ne peut pas être transmis sans risque au compositeur</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>aucune image n’a été indiquée pour une sortie</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>le compositeur n’annonce aucun socket IPC (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>utilisation : tintwallctl COMMANDE [ARGUMENTS]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>utilisation : %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl : commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall n’est pas lancé.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (le programme en cours affiche sa fenêtre ou la masque)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (le programme en cours recompose l’image actuelle)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (le programme en cours affiche une image au hasard)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (le programme en cours affiche l’image suivante)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (le programme en cours affiche l’image précédente)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (le programme en cours enregistre et se ferme)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Dessine un fichier image étiré à une taille donnée, sur fond blanc.
  FICHIER       un JPEG, un métafichier Windows amélioré ou positionnable
  --size LxH    largeur et hauteur du dessin en pixels, chacune de 1 à 16384
  --out FICHIER où l’écrire ; .bmp, .png, .jpg ou .jpeg indique le format
  --verbose     indique ce que contient l’image et ce qui en est dessiné
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size attend LxH, par exemple 800x600, et non « %1 »</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size doit être compris entre 1x1 et 16384x16384, et non %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>un seul fichier image, pas aussi « %1 »</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>indiquez le FICHIER image, --size LxH et --out FICHIER</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl : fond d’écran non appliqué (moteur %1) : %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>fond d’écran appliqué via %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(aucune commande de fond d’écran : le moteur propre au bureau est utilisé)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 attend un nombre, et non « %2 »</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 n’a pas la bonne forme : « %2 »</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen doit être compris entre 1x1 et 16384x16384</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index compte à partir de 0, et non %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 doit être compris entre 0 et %2, et non %3 (voir tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack attend --index N (à partir de 0) et pas de --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors prend la taille propre à chaque écran : ni --screen ni --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors prend --out FICHIER ou --install, pas les deux</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>indiquez --out FICHIER ou --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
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
        <translation>Comment Tintwall lit les packs d’art (info et list ne modifient rien), et comment en créer un.
  info FILE.zip...   pour chaque fichier, le verdict, sa section [Pack] et ses images dans
                     l’ordre d’affichage, numérotées à partir de 0 comme les compte compose
                     --index ; code de sortie 1 si un fichier n’est pas un pack
  list [FOLDER]      les packs du dossier (à défaut, le dossier des packs) dans l’ordre de
                     la page Packs, avec le numéro d’icône (0 à 9, les icônes de pack dans
                     l’ordre du programme) et l’image actuelle, comptée à partir de 0 ; puis
                     les fichiers ignorés et pourquoi
  --tsv              lignes séparées par des tabulations pour les scripts : tabulation, saut
                     de ligne, CR et barre oblique inverse s’écrivent \t, \n, \r et \\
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
        <translation>  make FOLDER|FILE...  un pack d’art fait des images données et des images des dossiers, par
                     ordre de nom ; JPEG, EMF et WMF sont stockés tels quels, PNG, WebP,
                     TIFF, BMP et GIF convertis en JPEG, les autres fichiers ignorés avec la
                     raison. Les légendes viennent des métadonnées des images, sinon des
                     noms de fichier (« 1889 - Titre - Artiste.png »), sinon le nom du
                     fichier sert de titre
    --name NAME      le nom du pack (par défaut : le nom du premier dossier)
    --author NAME    l’artiste du pack, pour les images qui n’en nomment aucun (par défaut :
                     l’artiste commun à toutes les images)
    --icon N         l’icône du pack, de 0 à 9
    --out FILE.zip   où écrire le pack (par défaut : le dossier des packs, sous son nom)
    --install        copier aussi le pack dans le dossier des packs (le comportement par
                     défaut sans --out)
    --replace        remplacer un pack existant du même nom de fichier
    --recursive      inclure aussi les images des sous-dossiers
    --dry-run        afficher le nom d’entrée et la légende de chaque image ; ne rien écrire
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Compose une image : l’image, encadrée et légendée, sur un fond pour l’écran.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>un fichier image : JPEG, métafichier Windows amélioré ou positionnable</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>un pack d’art : son image --index N, ou avec --all-monitors et sans --index
des images tirées au hasard (voir --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>l’image N du pack, comptée à partir de 0 dans l’ordre du pack
(voir tintwallctl pack info) ; sa fiche donne la légende</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>le titre de la légende</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>l’année de la légende ; une année 0 n’est pas affichée</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>l’artiste de la légende</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>l’écran en pixels, chaque côté de 1 à 16384 ; à défaut, la taille de
l’affichage, sans affichage celle du dernier tintwall.bmp, sinon
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>la partie non couverte par les panneaux : gauche, haut, droite, bas en pixels</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>où va l’image : 0 centrée, 1 en bas à droite, 2 les deux tour à tour</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>la taille de l’image : 0 plus petite, 1 optimale, 2 plus grande</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>l’humeur des couleurs, la somme de 1 énergique, 2 neutre, 4 apaisante
(0 à 7 ; 0 compte comme neutre)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 plus sombre, 1 optimale, 2 plus claire</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 plus douce, 1 optimale, 2 plus intense, 3 variable
(les cinq dernières valent par défaut les options enregistrées du programme)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>une composition par écran, à sa taille et à sa zone de travail ;
--out écrit le canevas qui les couvre tous, --install les applique comme
le bureau les prend (par écran, sinon étendues). Avec --pack sans
--index, chaque écran reçoit une image du pack tirée au hasard, la même
pour tous sauf si MonitorMode vaut 1 (chacun la sienne)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>un nombre à partir de 0 qui rend les choix aléatoires reproductibles</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>écrit la composition ; .bmp, .png, .jpg ou .jpeg indique le format</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>écrit tintwall.bmp et l’applique comme une actualisation : le fond d’écran,
et l’écran de verrouillage aussi quand AlsoLockScreen est activé</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>affiche la palette et les rectangles placés (avec --all-monitors, un
bloc par écran, après sa ligne &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>un pack d’art</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>pas un pack : le fichier ne peut pas être lu (erreur %1 : %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>pas un pack : pas de commentaire d’archive (ou pas de répertoire zip lisible)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>pas un pack : l’archive n’a aucune entrée</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>pas un pack : aucune entrée ne se termine par .jpg, .wmf ou .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>pas un pack : la section [Pack] du commentaire n’a pas de Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Images dans l’ordre d’affichage : %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       entrée %1
       légende %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1 : pas un pack : c’est un dossier (tintwallctl pack list FOLDER en liste les packs)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>le nom ne correspond pas à *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier inexistant</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>n’est pas un dossier (pour un fichier de pack, utilisez tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [icône %1] %2 (%3) : %4, actuelle %5 : %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  ignoré %1 : %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>ignoré %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n pack</numerusform>
            <numerusform>%n packs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n fichier ignoré</numerusform>
            <numerusform>%n fichiers ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon prend une valeur de 0 à 9, pas « %1 »</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>aucun dossier ni image indiqué</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1 : pack « %2 », %3 (essai à blanc, rien n’est écrit)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1 : pack « %2 » de %3, %4 (essai à blanc, rien n’est écrit)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      depuis %1 (converti en JPEG)
      légende %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      depuis %1
      légende %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>pas de dossier des packs : le dossier personnel est inconnu</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>le dossier des packs %1 ne peut pas être préparé</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 existe déjà (--replace le remplace)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>impossible de copier vers %1 : %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1 : pack « %2 », %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>impossible de lire l’image %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 n’est pas un pack d’art (voir tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>pas d’affichage ; composition pour %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 contient %2, numérotation à partir de 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>impossible de lire %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>erreur %1 : %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>%1 écrit ; le bureau n’a pas été modifié : %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>l’écran de verrouillage n’a pas été modifié : %1</translation>
    </message>
</context>
</TS>
