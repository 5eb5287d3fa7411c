<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>El archivo no es un archivo normal</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>No se encontró la carpeta</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>Se denegó el acceso</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>El descriptor de archivo no es válido</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>No hay memoria suficiente para esto</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>El archivo no es un archivo zip</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>El medio está protegido contra escritura</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>Los datos están dañados (la suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>El dispositivo informó de un fallo</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Un parámetro no es válido</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>El archivo no es un paquete de arte válido</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>La ruta no es válida</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>El archivo supera el tamaño permitido</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>La ruta es una carpeta</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Se produjo un error de entrada/salida en el dispositivo</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>La contraseña no es correcta</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>Se canceló la operación</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>El archivo comprimido está dañado</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Este tipo de datos no es compatible</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>La ruta pasa por un enlace simbólico</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, el tamaño de %3 (la última del escritorio)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, porque no hay una composición anterior %3</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: la entrada de inicio automático %1 inicia esta compilación, %2; instala Tintwall e inicia el programa instalado para cambiarlo.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>una fecha y hora de 8 bytes (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>un número entero (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>El archivo de configuración %1 contiene «%2» como un valor de otro tipo; debe ser %3. Corrige el valor o borra su línea para volver al valor predeterminado.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>ocupa más de 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>un enlace que no lleva a nada: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>un enlace a fuera de la carpeta</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un enlace a una carpeta, no seguido</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>no se puede leer la carpeta: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>el archivo se acortó mientras se leía</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>no es un formato de imagen que Tintwall pueda leer o convertir</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall no puede mostrarla: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>no se puede decodificar: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>no se puede escribir como JPEG: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>no se puede reducir: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>su nombre de entrada no se leería tal como se escribió</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>no hay imágenes con las que hacer un paquete</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>no se pudo usar ninguna de las imágenes</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>no se pudo escribir el archivo comprimido</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Un error desconocido interrumpió el comando.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>La composición se guardó en %1, pero no se pudo establecer el fondo de escritorio: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>No se pudo establecer la pantalla de bloqueo: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>hay un comando en curso; inténtalo de nuevo cuando haya terminado</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>No se encontró ningún paquete de arte con imágenes en %1; la composición no tiene imagen.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Imagen: «%1» del paquete «%2».</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problema: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Composición guardada en %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Aviso: no se guardó la configuración: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Fondo de escritorio establecido mediante %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>No se pudo establecer el fondo de escritorio: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>No se pudo establecer la pantalla de bloqueo: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 ya está en ejecución; se le pidió que cree una nueva composición: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: no se pudo abrir ninguna pantalla; se crea una composición.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall ya está en ejecución, pero no aceptó la petición de mostrarse en 2 segundos (falta su socket en %1 o no responde).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: no hay carpeta personal: HOME no es una ruta absoluta y la base de datos de contraseñas no indica ninguna para el usuario.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall viste tu escritorio con arte que cambia con el día. Cada imagen procede de un paquete y se coloca sobre un fondo cuyos colores se componen para ella: enérgicos, neutros o relajantes, más oscuros o más claros, más suaves o más intensos. Deja que Tintwall cambie el escritorio por sí solo cada pocas horas, o recorre tú mismo las imágenes desde la página Paquetes o desde el icono del área de notificación. La página de arte indica de dónde obtener más paquetes.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Las páginas de Tintwall, instaladas con él</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>¡Enlace destacado!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: no hay ningún área de notificación disponible, así que no se muestra ningún icono; el cambio automático continúa y al volver a iniciar el programa se abre su ventana.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>¿Seguro que quieres salir de la aplicación?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>¿Seguro que quieres quitar el paquete «%1»?

Se borrará su archivo %2.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Instalar un paquete nuevo…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Paquetes (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Crear un paquete a partir de una carpeta</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Crear un paquete</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Nombre del paquete nuevo:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>La pantalla de bloqueo también muestra la composición del monitor principal.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>La pantalla de bloqueo de este escritorio no tiene una imagen propia que establecer: GNOME y Cinnamon muestran allí el fondo del escritorio, los demás ninguno.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Más &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Activar la tecnología Tintwall™</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Cambiar automáticamente mi escritorio cada</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>horas, con</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>ningún icono</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>una imagen pequeña</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>un reloj pequeño</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>en el área de notificación</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Ajustar el tamaño y la posición de la imagen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrada</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Ajustar los componentes del color que influyen directamente en los sentidos y el ánimo</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Enérgico</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Relajante</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscura</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Más clara</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Más suave</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Más intensa</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Solo el principal</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Cada uno con su imagen</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Todos la misma imagen</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>También la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; &amp;Menos</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Más paquetes…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>¡Consigue más paquetes!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Crear un paquete a partir de una &amp;carpeta…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>No se pudo instalar el paquete en la carpeta %1.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>los archivos soltados</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>No se creó ningún paquete a partir de %1: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>El paquete «%1» se creó a partir de %2 sin estos archivos:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>¡Consigue más paquetes de arte en nuestra web!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>«%1» en «%2»</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>No se pudo quitar el archivo del paquete %1.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>R&amp;estaurar el paquete de muestra</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Restaurar el paquete de muestra</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>No se pudo escribir el paquete de muestra en %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>&amp;Más paquetes</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>&amp;Renovar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>&amp;Renovar</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>Al a&amp;zar</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>&amp;Conseguir más paquetes</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Instalar…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>Ar&amp;te…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Más paquetes…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>un error desconocido interrumpió la creación</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 ocupa más de 1 GiB, el tamaño máximo de paquete de arte que instala Tintwall.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>no es un archivo zip</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>no es un archivo zip con una descripción [Pack] en su comentario</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>no contiene imágenes (entradas .jpg, .emf o .wmf)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>su descripción [Pack] no tiene Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>«%1» no es un paquete de arte válido: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n paquete instalado</numerusform>
            <numerusform>%n paquetes instalados</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>No se pudo abrir el enlace: no se encontró ningún programa para abrirlo (un navegador web o un programa de correo). Su dirección, para copiarla en uno:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Paquetes instalados</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Selecciona un paquete para ver sus imágenes; el menú contextual instala, crea y quita paquetes, y Supr quita el seleccionado.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Número de imagen</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Muestra la imagen anterior del paquete.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Muestra la imagen siguiente del paquete.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Compone la imagen mostrada y la pone en el escritorio.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Abre la página de arte, que indica de dónde obtener más paquetes.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Abre la página de ayuda en el navegador.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Abre las páginas en el navegador.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Escribe un correo al fabricante.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Acerca de Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>Acerca del enlace destacado</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Imagen del enlace destacado</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Horas entre cambios</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Icono del área de notificación</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Efecto del color</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Muestra u oculta las opciones de color y de monitor.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Guarda las opciones y vuelve a los paquetes.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Restablece las opciones guardadas y vuelve a los paquetes.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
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
        <translation>en menos de un minuto</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>hoy a las %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>mañana a las %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Próximo cambio: %1</translation>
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

Cambia una y otra vez el fondo del escritorio por composiciones creadas en torno a las
imágenes de los paquetes de arte instalados, desde una ventana y un icono del área de notificación.

  /startup   iniciar oculto en el área de notificación (la entrada de inicio automático)
  /install   componer una imagen cada vez que la ventana se activa
  --help     mostrar este texto
  --version  mostrar la versión

Solo cuenta el primer argumento. Sin pantalla, se compone una imagen, se guarda y, si es
posible, se establece como fondo. Controla un programa en marcha con tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>no se está ejecutando ningún escritorio que Tintwall conozca; defina un comando que establezca el fondo de escritorio con «tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;»</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>la imagen %1 no existe</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>no se indicó ninguna imagen</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>no se puede iniciar el programa %1</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>el programa %1 se cerró inesperadamente%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>el programa %1 falló con el estado de salida %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>el comando del fondo de escritorio está vacío o tiene unas comillas sin cerrar</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>el servicio de configuración de XFCE (xfconfd) no se está ejecutando en el bus de sesión</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>el servicio de configuración de XFCE falló: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>no se indicó ninguna imagen para ningún monitor</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>no hay bus de sesión para llegar al servicio de configuración de XFCE</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>el escritorio XFCE no tiene ningún ajuste last-image que cambiar</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>no hay bus de sesión para llegar al shell de Plasma</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>el shell de Plasma no se está ejecutando en el bus de sesión</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>el shell de Plasma rechazó el fondo de escritorio: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>no se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>no hay una pantalla X en la que dibujar el fondo</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>el formato de píxel de la pantalla X no es compatible</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>la pantalla X se cerró mientras se establecía el fondo</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>no se puede establecer la pantalla de bloqueo: falta kwriteconfig6 o kwriteconfig5</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>no se estableció la pantalla de bloqueo: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GIO (libgio-2.0.so.0), a través del cual se escribe GSettings, no está instalado</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>no hay ningún esquema de GSettings instalado</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>el esquema de configuración %1 no está instalado</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>la ruta %1 no se puede escribir como dirección de archivo</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>el modo de fondo de %1 es «none» (perfil «%2»), así que no se muestra ninguna imagen: elija otro modo en las preferencias del escritorio de LXQt (Fondo)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>el compositor no envió ninguna respuesta</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>el compositor rechazó el fondo: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>la ruta %1 no se puede pasar de forma segura al compositor</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>no se indicó ninguna imagen para ninguna salida</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>el compositor no anuncia ningún socket IPC (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>uso: tintwallctl ORDEN [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: orden desconocida «%1»</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall no está en ejecución.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (el programa en ejecución muestra su ventana o la oculta)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (el programa en ejecución vuelve a componer la imagen actual)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (el programa en ejecución muestra una imagen al azar)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (el programa en ejecución muestra la imagen siguiente)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (el programa en ejecución muestra la imagen anterior)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (el programa en ejecución guarda y se cierra)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Dibuja un archivo de imagen estirado a un tamaño, sobre blanco.
  ARCHIVO       un JPEG, un metarchivo de Windows mejorado o colocable
  --size AxA    ancho y alto del dibujo en píxeles, cada uno de 1 a 16384
  --out ARCHIVO dónde escribirlo; .bmp, .png, .jpg o .jpeg indica el formato
  --verbose     indica qué contiene la imagen y qué se dibuja de ella
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size necesita AxA, como 800x600, no «%1»</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size debe estar entre 1x1 y 16384x16384, no %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>solo un archivo de imagen, no también «%1»</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>indica el ARCHIVO de imagen, --size AxA y --out ARCHIVO</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: no se estableció el fondo de escritorio (motor %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>fondo de escritorio establecido mediante %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(sin orden de fondo de escritorio: se usa el motor propio del escritorio)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 necesita un número, no «%2»</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 tiene un formato incorrecto: «%2»</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen debe estar entre 1x1 y 16384x16384</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index cuenta desde 0, no %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 debe estar entre 0 y %2, no %3 (consulta tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack necesita --index N (desde 0) y ningún --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors toma el tamaño propio de cada monitor: ni --screen ni --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors admite --out ARCHIVO o --install, no ambos</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>indica --out ARCHIVO o --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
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
        <translation>Cómo lee Tintwall los paquetes de arte (info y list no cambian nada) y cómo crear uno.
  info FILE.zip...   el veredicto de cada archivo, su sección [Pack] y sus imágenes en el
                     orden de presentación, numeradas desde 0 como las cuenta compose
                     --index; estado de salida 1 si un archivo no es un paquete
  list [FOLDER]      los paquetes de la carpeta (sin ella, la carpeta de paquetes) en el
                     orden de la página Paquetes, con el número de icono (0 a 9, los iconos
                     de paquete en el orden del programa) y la imagen actual, contada desde
                     0; después, los archivos omitidos y por qué
  --tsv              líneas separadas por tabuladores para scripts: tabulador, salto de
                     línea, CR y barra invertida se escriben como \t, \n, \r y \\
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
        <translation>  make FOLDER|FILE...  un paquete de arte con las imágenes indicadas y las de las carpetas,
                     por orden de nombre; JPEG, EMF y WMF se guardan tal cual, PNG, WebP,
                     TIFF, BMP y GIF se convierten a JPEG y los demás archivos se omiten
                     indicando el motivo. Los pies de imagen salen de los metadatos de las
                     imágenes, si no de los nombres de archivo («1889 - Título -
                     Artista.png»), y si no el nombre del archivo es el título
    --name NAME      el nombre del paquete (por omisión: el nombre de la primera carpeta)
    --author NAME    el artista del paquete, para las imágenes que no nombran ninguno (por
                     omisión: el artista que comparten todas las imágenes)
    --icon N         el icono del paquete, de 0 a 9
    --out FILE.zip   dónde escribir el paquete (por omisión: la carpeta de paquetes, con su
                     nombre)
    --install        copiar también el paquete a la carpeta de paquetes (lo predeterminado
                     sin --out)
    --replace        reemplazar un paquete existente con el mismo nombre de archivo
    --recursive      incluir también las imágenes de las subcarpetas
    --dry-run        mostrar el nombre de entrada y el pie de cada imagen; no escribir nada
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Compone una imagen: la imagen, enmarcada y con su pie, sobre un fondo para la pantalla.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>un archivo de imagen: JPEG, metarchivo de Windows mejorado o colocable</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>un paquete de arte: su imagen --index N, o con --all-monitors y sin --index
imágenes elegidas al azar (consulta --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>la imagen N del paquete, contada desde 0 en el orden del paquete
(consulta tintwallctl pack info); su registro da el pie de imagen</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>el título del pie de imagen</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>el año del pie de imagen; un año 0 no se muestra</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>el artista del pie de imagen</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>la pantalla en píxeles, cada lado de 1 a 16384; si falta, el tamaño de
la pantalla, sin pantalla el del último tintwall.bmp, y si no
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>la parte no cubierta por paneles: izquierda, arriba, derecha, abajo en píxeles</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>dónde va la imagen: 0 centrada, 1 abajo a la derecha, 2 ambas por turnos</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>el tamaño de la imagen: 0 más pequeña, 1 óptima, 2 más grande</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>el ánimo de los colores, la suma de 1 enérgico, 2 neutro, 4 relajante
(0 a 7; 0 cuenta como neutro)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 más oscuro, 1 óptimo, 2 más claro</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 más suave, 1 óptima, 2 más intensa, 3 variable
(las cinco últimas toman por omisión las opciones guardadas del programa)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>una composición para cada monitor con su tamaño y área de trabajo;
--out escribe el lienzo que los abarca a todos, --install las establece
como las acepte el escritorio (por monitor, si no extendidas). Con --pack
y sin --index, cada monitor recibe una imagen del paquete al azar, la
misma para todos salvo que MonitorMode sea 1 (cada uno la suya)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>un número desde 0 que hace repetibles las elecciones al azar</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>escribe la composición; .bmp, .png, .jpg o .jpeg indica el formato</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>escribe tintwall.bmp y lo establece como una actualización: el fondo, y
también la pantalla de bloqueo si AlsoLockScreen está activado</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>muestra la paleta y los rectángulos colocados (con --all-monitors, un
bloque por monitor, tras su línea &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>un paquete de arte</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>no es un paquete: no se puede leer el archivo (error %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>no es un paquete: no hay comentario de archivo (o no hay un directorio zip legible)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>no es un paquete: el archivo comprimido no tiene entradas</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>no es un paquete: ninguna entrada termina en .jpg, .wmf o .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>no es un paquete: la sección [Pack] del comentario no tiene Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Imágenes en orden de presentación: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       entrada %1
       leyenda %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: no es un paquete: es una carpeta (tintwallctl pack list FOLDER enumera sus paquetes)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>el nombre no es *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no existe la carpeta</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>no es una carpeta (para un archivo de paquete, use tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [icono %1] %2 (%3): %4, actual %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  omitido %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>omitido %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n paquete</numerusform>
            <numerusform>%n paquetes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n archivo omitido</numerusform>
            <numerusform>%n archivos omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon admite de 0 a 9, no «%1»</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>no se indicó ninguna carpeta ni imagen</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: paquete «%2», %3 (simulación, no se escribió nada)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: paquete «%2» de %3, %4 (simulación, no se escribió nada)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      de %1 (convertido a JPEG)
      leyenda %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      de %1
      leyenda %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>no hay carpeta de paquetes: no se conoce la carpeta personal</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>no se puede preparar la carpeta de paquetes %1</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 ya existe (--replace lo reemplaza)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>no se puede copiar a %1: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: paquete «%2», %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>no se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 no es un paquete de arte (véase tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>no hay pantalla; se compone para %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 tiene %2, con numeración desde 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>no se puede leer %1 en %2: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>se escribió %1; el escritorio no se cambió: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>la pantalla de bloqueo no se cambió: %1</translation>
    </message>
</context>
</TS>
