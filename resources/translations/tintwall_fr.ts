<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>QListWidget { background: #808080; color: white; }</source>
        <extracomment>A style sheet: to be left as it is.</extracomment>
        <translation type="unfinished"></translation>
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
</TS>
