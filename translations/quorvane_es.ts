<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quorvane</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de la lista fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>El icono no es válido</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El metarchivo no es válido</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>No file manager could open the folder %1</source>
        <translation>Ningún gestor de archivos pudo abrir la carpeta %1</translation>
    </message>
    <message>
        <source>No file manager is installed to show the folder %1</source>
        <translation>No hay ningún gestor de archivos instalado para mostrar la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>%1 could not be run: </source>
        <translation>No se pudo ejecutar %1: </translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 terminó con el código de salida %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 fue terminado por la señal %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Program folder:</source>
        <translation>Carpeta del programa:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Archivo de configuración:</translation>
    </message>
    <message>
        <source>Save folder:</source>
        <translation>Carpeta de partidas:</translation>
    </message>
    <message>
        <source>Open the &amp;program folder</source>
        <translation>Abrir la carpeta del &amp;programa</translation>
    </message>
    <message>
        <source>Open the &amp;save folder</source>
        <translation>Abrir la carpeta de &amp;partidas</translation>
    </message>
    <message>
        <source>&amp;Bring back</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Show &amp;folder</source>
        <translation>Mostrar &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Slots and their kept versions:</source>
        <translation>&amp;Slots y sus versiones guardadas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Add a new MOD</source>
        <translation>Añadir un MOD nuevo</translation>
    </message>
    <message>
        <source>MOD name</source>
        <translation>Nombre del MOD</translation>
    </message>
    <message>
        <source>Where is screenshot file (only BMP)?</source>
        <translation>¿Dónde está el archivo de captura (solo BMP)?</translation>
    </message>
    <message>
        <source>Where is description file? (TXT)</source>
        <translation>¿Dónde está el archivo de descripción? (TXT)</translation>
    </message>
    <message>
        <source>Where are modded files? (main.scm and script.img)</source>
        <translation>¿Dónde están los archivos del mod? (main.scm y script.img)</translation>
    </message>
    <message>
        <source>Rename a MOD</source>
        <translation>Renombrar un MOD</translation>
    </message>
    <message>
        <source>Describe a MOD</source>
        <translation>Describir un MOD</translation>
    </message>
    <message>
        <source>MOD description</source>
        <translation>Descripción del MOD</translation>
    </message>
    <message>
        <source>Where save files are located??</source>
        <translation>¿¿Dónde están los archivos de partidas guardadas??</translation>
    </message>
    <message>
        <source>Where EXE file is located??</source>
        <translation>¿¿Dónde está el archivo EXE??</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy file %1</source>
        <translation>No se pudo copiar el archivo %1</translation>
    </message>
    <message>
        <source>You need to point out where savegame files are.
Can´t go further, sorry...</source>
        <translation>Tienes que indicar dónde están los archivos de partidas guardadas.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>You need to point out where EXE file is.
Can´t go further, sorry...</source>
        <translation>Tienes que indicar dónde está el archivo EXE.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The chosen file&apos;s path holds a line break, which the settings file cannot keep.
Can´t go further, sorry...</source>
        <translation>La ruta del archivo elegido tiene un salto de línea, que el archivo de configuración no puede guardar.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The save games in the save folder belong to a MOD that is not listed.
Can´t go further, sorry...</source>
        <translation>Las partidas de la carpeta de partidas son de un MOD que no está en la lista.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>A MOD in the list has no savegame folder recorded.
Can´t go further, sorry...</source>
        <translation>Un MOD de la lista no tiene carpeta de partidas registrada.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The save games in the save folder could not be deleted.
Can´t go further, sorry...</source>
        <translation>No se pudieron borrar las partidas de la carpeta de partidas.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The game could not be started: %1
Install Wine to start a Windows game.</source>
        <translation>No se pudo iniciar el juego: %1
Instala Wine para iniciar un juego de Windows.</translation>
    </message>
    <message>
        <source>Wine is not installed: the game %1 lies in the Wine prefix %2, and only wine can start it there.
The MOD is installed; install Wine (or put wine on your PATH), then launch again.</source>
        <translation>Wine no está instalado: el juego %1 está en el prefijo de Wine %2, y solo wine puede iniciarlo ahí.
El MOD está instalado; instala Wine (o pon wine en tu PATH) y vuelve a iniciarlo.</translation>
    </message>
    <message>
        <source>Steam could not be started: %1.
The MOD is installed; start the game from Steam yourself, or install Steam and launch again.</source>
        <translation>No se pudo abrir Steam: %1.
El MOD está instalado; inicia el juego desde Steam tú mismo, o instala Steam y vuelve a iniciarlo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found: its disk may not be mounted. Bring it back, then launch again.
Can´t go further, sorry...</source>
        <translation>No se encuentra la carpeta %1: puede que su disco no esté montado. Vuelve a conectarla y vuelve a iniciarlo.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The game is still running. Close it before you launch a MOD.
Can´t go further, sorry...</source>
        <translation>El juego sigue abierto. Ciérralo antes de iniciar un MOD.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The game is still running. Close it before its save games are backed up.
Can´t go further, sorry...</source>
        <translation>El juego sigue abierto. Ciérralo antes de hacer la copia de seguridad de sus partidas.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The program folder was copied or moved from %1: the MODs&apos; files recorded there are now taken from %2.</source>
        <translation>La carpeta del programa se copió o se movió desde %1: los archivos de los MODs registrados allí ahora se toman de %2.</translation>
    </message>
    <message>
        <source>The game&apos;s script files in %1 were those of no MOD in the list: they are kept in %2.</source>
        <translation>Los archivos de script del juego en %1 no eran de ningún MOD de la lista: se guardan en %2.</translation>
    </message>
    <message>
        <source>The record of an interrupted launch, %1, cannot be read.
Can´t go further, sorry...</source>
        <translation>No se puede leer el registro de un inicio interrumpido, %1.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The record of an interrupted launch, %1, names a MOD that is not listed.
Can´t go further, sorry...</source>
        <translation>El registro de un inicio interrumpido, %1, nombra un MOD que no está en la lista.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The record of this launch, %1, could not be removed.
Can´t go further, sorry...</source>
        <translation>No se pudo quitar el registro de este inicio, %1.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The last launch was cut short and has now been finished: %1 is installed.</source>
        <translation>El último inicio se interrumpió y ya se ha completado: %1 está instalado.</translation>
    </message>
    <message>
        <source>The record of an interrupted bring-back, %1, cannot be read: the slot it was bringing back may lack its CLEO state file. Both copies are kept among the MOD&apos;s versions: bring back the one you want, then delete the record.</source>
        <translation>El registro de una restauración interrumpida, %1, no se puede leer: el slot que restauraba puede haberse quedado sin su archivo de estado de CLEO. Ambas copias se guardan entre las versiones del MOD: restaura la que quieras y después borra el registro.</translation>
    </message>
    <message>
        <source>The last bring-back of slot %1 was cut short and has now been finished.</source>
        <translation>La última restauración del slot %1 se interrumpió y ya se ha completado.</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written to. Make it writable, or move the program to a folder of your own.
%2
Can´t go further, sorry...</source>
        <translation>No se puede escribir en la carpeta del programa %1. Dale permisos de escritura, o mueve el programa a una carpeta tuya.
%2
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The unmodded game could not be backed up into %1. Nothing was recorded.
%2Can´t go further, sorry...</source>
        <translation>No se pudo hacer la copia de seguridad del juego original en %1. No se registró nada.
%2No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The earlier backup in %1 could not be kept aside.
%2
Can´t go further, sorry...</source>
        <translation>No se pudo apartar la copia de seguridad anterior en %1.
%2
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The earlier backup of the unmodded game is kept in %1.</source>
        <translation>La copia de seguridad anterior del juego original se guarda en %1.</translation>
    </message>
    <message>
        <source>The program is already running from this folder. Use its window.
Can´t go further, sorry...</source>
        <translation>El programa ya está abierto desde esta carpeta. Usa su ventana.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The lock file %1 is not a plain file. Remove it, then start again.
Can´t go further, sorry...</source>
        <translation>El archivo de bloqueo %1 no es un archivo normal. Bórralo y vuelve a abrirlo.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written to. Copy the folder to a place you can write to, or install the package.
%2
Can´t go further, sorry...</source>
        <translation>No se puede escribir en la carpeta del programa %1. Copia la carpeta a un sitio donde puedas escribir, o instala el paquete.
%2
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>No MOD is listed yet: the program folder %1 is not set up. Start Quorvane once from its window.</source>
        <translation>Todavía no hay ningún MOD en la lista: la carpeta del programa %1 no está configurada. Abre Quorvane una vez desde su ventana.</translation>
    </message>
    <message>
        <source>The game is not set up yet: the first start asks where the game and its save games are, which needs the window. Start Quorvane once on your desktop.
Can´t go further, sorry...</source>
        <translation>El juego todavía no está configurado: el primer inicio pregunta dónde están el juego y sus partidas, y para eso hace falta la ventana. Abre Quorvane una vez en tu escritorio.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>No MOD in the list is named or numbered &quot;%1&quot;. The MODs are:
%2</source>
        <translation>Ningún MOD de la lista tiene el nombre o el número &quot;%1&quot;. Los MODs son:
%2</translation>
    </message>
    <message>
        <source>The command %1 could not be run: %2.
The MOD is installed; the game was not started.</source>
        <translation>No se pudo ejecutar el comando %1: %2.
El MOD está instalado; el juego no se inició.</translation>
    </message>
    <message>
        <source>Quorvane %1
Program folder: %2</source>
        <translation>Quorvane %1
Carpeta del programa: %2</translation>
    </message>
    <message>
        <source>Switches GTA San Andreas mods together with their save games, and starts the game.
Without an option it opens its window.</source>
        <translation>Cambia mods de GTA San Andreas junto con sus partidas guardadas, e inicia el juego.
Sin ninguna opción abre su ventana.</translation>
    </message>
    <message>
        <source>Prints the version and the program folder.</source>
        <translation>Muestra la versión y la carpeta del programa.</translation>
    </message>
    <message>
        <source>Lists the MODs: index, name, and * on the installed one.</source>
        <translation>Lista los MODs: número, nombre y * en el instalado.</translation>
    </message>
    <message>
        <source>Lists the save games of the MOD named NAME, or numbered INDEX: a line for each slot, and an indented line for each of its kept versions.</source>
        <translation>Lista las partidas del MOD llamado NAME, o con el número INDEX: una línea por slot, y una línea sangrada por cada versión guardada.</translation>
    </message>
    <message>
        <source>Launches the MOD named NAME, or numbered INDEX, as a double-click on it does.</source>
        <translation>Inicia el MOD llamado NAME, o con el número INDEX, como lo hace un doble clic en él.</translation>
    </message>
    <message>
        <source>Installs the MOD as --play does, then runs COMMAND in place of the game&apos;s own start: for Steam&apos;s launch options, --wrap NAME -- %command%.</source>
        <translation>Instala el MOD como --play, y luego ejecuta COMMAND en lugar del inicio propio del juego: para las opciones de lanzamiento de Steam, --wrap NAME -- %command%.</translation>
    </message>
    <message>
        <source>With --wrap: the command to run, after --, and its arguments.</source>
        <translation>Con --wrap: el comando a ejecutar, después de --, y sus argumentos.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Prueba --help.</translation>
    </message>
    <message>
        <source>Give one of --help, --version, --list, --saves, --play and --wrap.</source>
        <translation>Usa solo una de --help, --version, --list, --saves, --play y --wrap.</translation>
    </message>
    <message>
        <source>--wrap needs the command to run: --wrap NAME|INDEX -- COMMAND [ARGS...].</source>
        <translation>--wrap necesita el comando a ejecutar: --wrap NAME|INDEX -- COMMAND [ARGS...].</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 se ha dado más de una vez.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1.</source>
        <translation>Argumento inesperado: %1.</translation>
    </message>
    <message>
        <source>You need to point out where screenshot is.
Can´t add a mod...</source>
        <translation>Tienes que indicar dónde está la captura.
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>You need to point out where description file is.
Can´t add a mod...</source>
        <translation>Tienes que indicar dónde está el archivo de descripción.
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>You need to point out where modded files are.
Can´t add a mod...</source>
        <translation>Tienes que indicar dónde están los archivos del mod.
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>The unmodded game is not listed.
Can´t add a mod...</source>
        <translation>El juego original no está en la lista.
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>The save games in the save folder belong to a MOD that is not listed.
Can´t add a mod...</source>
        <translation>Las partidas de la carpeta de partidas son de un MOD que no está en la lista.
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>The catalogue is full or holds mods that are not listed. To make room, remove a MOD (Mods, Remove a MOD).
Can´t add a mod...</source>
        <translation>El catálogo está lleno o tiene mods que no están en la lista. Para hacer sitio, quita un MOD (MODs, Quitar un MOD).
No se puede añadir el mod...</translation>
    </message>
    <message>
        <source>Installed: the game plays this MOD, with its save games.</source>
        <translation>Instalado: el juego usa este MOD, con sus partidas.</translation>
    </message>
    <message>
        <source>The unmodded game cannot be removed: every MOD is played over its script files and its save games are kept in it.</source>
        <translation>El juego original no se puede quitar: todos los MODs se juegan sobre sus archivos de script y sus partidas se guardan en él.</translation>
    </message>
    <message>
        <source>%1 is installed: the save games in the save folder are its own. Launch another MOD first, then remove it.</source>
        <translation>%1 está instalado: las partidas de la carpeta de partidas son suyas. Inicia otro MOD primero y luego quítalo.</translation>
    </message>
    <message>
        <source>A launch that was cut short is not finished yet, and removing %1 would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it first, then remove it.</source>
        <translation>Un inicio que se interrumpió aún no ha terminado, y quitar %1 cambiaría qué MOD instala. Inicia un MOD, o vuelve a abrir Quorvane, para terminarlo primero, y luego quítalo.</translation>
    </message>
    <message>
        <source>The folder %1 has no %2. A MOD&apos;s script files, main.scm and script.img, come together from one folder: choose a folder that holds both.</source>
        <translation>La carpeta %1 no tiene %2. Los archivos de script de un MOD, main.scm y script.img, van juntos en una misma carpeta: elige una carpeta que tenga los dos.</translation>
    </message>
    <message>
        <source>The name VAZIO marks the end of the list in the settings file. Choose another name.</source>
        <translation>El nombre VAZIO marca el final de la lista en el archivo de configuración. Elige otro nombre.</translation>
    </message>
    <message>
        <source>Another entry of the list is already named %1 (letter case aside). Choose another name.</source>
        <translation>Otra entrada de la lista ya se llama %1 (sin contar mayúsculas). Elige otro nombre.</translation>
    </message>
    <message>
        <source>The MODs %1 and %2 keep their save games in the same folder, %3: each would overwrite the other&apos;s. Give each its own SAVEGAME folder in the settings file; until then neither can be launched.</source>
        <translation>Los MODs %1 y %2 guardan sus partidas en la misma carpeta, %3: cada uno sobrescribiría las del otro. Dale a cada uno su propia carpeta SAVEGAME en el archivo de configuración; hasta entonces no se puede iniciar ninguno.</translation>
    </message>
    <message>
        <source>The savegame folder of %1 is the game&apos;s save folder itself, %2: its save games cannot be kept apart from the game&apos;s. Give it its own SAVEGAME folder in the settings file; until then it cannot be launched.</source>
        <translation>La carpeta de partidas de %1 es la propia carpeta de partidas del juego, %2: sus partidas no se pueden mantener aparte de las del juego. Dale su propia carpeta SAVEGAME en el archivo de configuración; hasta entonces no se puede iniciar.</translation>
    </message>
    <message>
        <source>The game is still running. Close it before you change the script files of the MOD installed.
Can´t go further, sorry...</source>
        <translation>El juego sigue abierto. Ciérralo antes de cambiar los archivos de script del MOD instalado.
No se puede seguir, lo siento...</translation>
    </message>
    <message>
        <source>not a whole save (%1 bytes)</source>
        <translation>no es una partida completa (%1 bytes)</translation>
    </message>
    <message>
        <source>day %1 %2</source>
        <translation>día %1 %2</translation>
    </message>
    <message>
        <source>played %1</source>
        <translation>jugado %1</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>guardada %1</translation>
    </message>
    <message>
        <source>&amp;Mods</source>
        <translation>&amp;MODs</translation>
    </message>
    <message>
        <source>&amp;Add a MOD</source>
        <translation>&amp;Añadir un MOD</translation>
    </message>
    <message>
        <source>&amp;Saves of this MOD...</source>
        <translation>&amp;Partidas de este MOD...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Double click to run this MOD</source>
        <translation>Doble clic para jugar este MOD</translation>
    </message>
    <message>
        <source>Description from a file</source>
        <translation>Descripción desde un archivo</translation>
    </message>
    <message>
        <source>Type the description</source>
        <translation>Escribir la descripción</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Script files</source>
        <translation>Archivos de script</translation>
    </message>
    <message>
        <source>Saves of %1</source>
        <translation>Partidas de %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Slot %1: in the game now</source>
        <translation>Slot %1: en el juego ahora</translation>
    </message>
    <message>
        <source>kept version</source>
        <translation>versión guardada</translation>
    </message>
    <message>
        <source>kept aside in %1</source>
        <translation>guardada aparte en %1</translation>
    </message>
    <message>
        <source>no save</source>
        <translation>sin partida</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Archivo %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>This step cannot be interrupted: the files must stay whole. It ends by itself.</source>
        <translation>Este paso no se puede interrumpir: los archivos tienen que quedar completos. Termina por sí solo.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Remove a MOD</source>
        <translation>&amp;Quitar un MOD</translation>
    </message>
    <message>
        <source>Re&amp;name a MOD</source>
        <translation>Re&amp;nombrar un MOD</translation>
    </message>
    <message>
        <source>&amp;Edit a MOD</source>
        <translation>&amp;Editar un MOD</translation>
    </message>
    <message>
        <source>The game&apos;s script files are no longer those of MOD %1: they were replaced since the last launch, for example by Steam&apos;s check of the game&apos;s files. Its save games may have been made with other scripts.</source>
        <translation>Los archivos de script del juego ya no son los del MOD %1: se reemplazaron desde el último inicio, por ejemplo al verificar Steam los archivos del juego. Sus partidas pueden haberse hecho con otros scripts.</translation>
    </message>
    <message>
        <source>They are those of MOD %1.</source>
        <translation>Son los del MOD %1.</translation>
    </message>
    <message>
        <source>Where do the save games in the save folder go?</source>
        <translation>¿Adónde van las partidas de la carpeta de partidas?</translation>
    </message>
    <message>
        <source>Into %1&apos;s folder</source>
        <translation>A la carpeta de %1</translation>
    </message>
    <message>
        <source>Aside, in a folder of their own</source>
        <translation>Aparte, en una carpeta propia</translation>
    </message>
    <message>
        <source>The save games of the save folder are kept aside in %1. To play one again, bring it back from the saves window (Saves of this MOD...) of the MOD it was made with, then launch that MOD.</source>
        <translation>Las partidas de la carpeta de partidas se guardan aparte en %1. Para volver a jugar una, restáurala desde la ventana de partidas (Partidas de este MOD...) del MOD con el que se hizo y luego inicia ese MOD.</translation>
    </message>
    <message>
        <source>Say where they go with --file-saves-to NAME|INDEX|unsorted.</source>
        <translation>Indica adónde van con --file-saves-to NAME|INDEX|unsorted.</translation>
    </message>
    <message>
        <source>The game&apos;s script files in %1 are those of the MOD kept in %2: the game may not be unmodded now. Back them up as ORIGINAL all the same?</source>
        <translation>Los archivos de script del juego en %1 son los del MOD guardado en %2: puede que el juego no esté original ahora. ¿Hacer la copia de seguridad como ORIGINAL de todos modos?</translation>
    </message>
    <message>
        <source>With --play or --wrap: where the save games in the save folder go when the game&apos;s script files were replaced since the last launch: into the folder of the MOD named NAME or numbered INDEX, or, with unsorted, into a folder of their own. Without it such a launch is refused, with exit status 3.</source>
        <translation>Con --play o --wrap: adónde van las partidas de la carpeta de partidas cuando los archivos de script del juego se reemplazaron desde el último inicio: a la carpeta del MOD llamado NAME o con el número INDEX, o, con unsorted, a una carpeta propia. Sin esta opción ese inicio se rechaza, con el código de salida 3.</translation>
    </message>
    <message>
        <source>--file-saves-to goes with --play or --wrap.</source>
        <translation>--file-saves-to va con --play o --wrap.</translation>
    </message>
    <message>
        <source>Remove %1 from the list? Its folder holds %2 save games and %3 kept versions of save games. Nothing is deleted: a folder beside the program is moved into the “removed” folder.</source>
        <translation>¿Quitar %1 de la lista? Su carpeta tiene %2 partidas y %3 versiones guardadas de partidas. No se borra nada: una carpeta junto al programa se mueve a la carpeta “removed”.</translation>
    </message>
    <message>
        <source>The MOD was removed from the list, but its folder %1 could not be moved into the “removed” folder and stays where it is.
%2</source>
        <translation>El MOD se quitó de la lista, pero su carpeta %1 no se pudo mover a la carpeta “removed” y sigue donde está.
%2</translation>
    </message>
    <message>
        <source>The version of slot %1 you chose is %2: the game may not load it. Bring it back all the same? The copy it replaces is kept as a version.</source>
        <translation>La versión del slot %1 que elegiste es %2: puede que el juego no la cargue. ¿Restaurarla de todos modos? La copia que reemplaza se guarda como versión.</translation>
    </message>
    <message>
        <source>The version of slot %1 you chose (%2) was saved before the copy it replaces (%3). Bring it back all the same? The copy it replaces is kept as a version.</source>
        <translation>La versión del slot %1 que elegiste (%2) se guardó antes que la copia que reemplaza (%3). ¿Restaurarla de todos modos? La copia que reemplaza se guarda como versión.</translation>
    </message>
    <message>
        <source>no save in the game</source>
        <translation>sin partida en el juego</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>not a whole save</source>
        <translation>no es una partida completa</translation>
    </message>
    <message>
        <source>Last save: %1</source>
        <translation>Última partida: %1</translation>
    </message>
    <message>
        <source>Launching %1: its script files and save games are put in place.</source>
        <translation>Iniciando %1: se están colocando sus archivos de script y sus partidas.</translation>
    </message>
    <message>
        <source>Importing %1: its files are copied into its folder.</source>
        <translation>Importando %1: se están copiando sus archivos a su carpeta.</translation>
    </message>
    <message>
        <source>Removing %1: its folder is moved aside.</source>
        <translation>Quitando %1: se está apartando su carpeta.</translation>
    </message>
    <message>
        <source>Bringing back a kept version of slot %1.</source>
        <translation>Restaurando una versión guardada del slot %1.</translation>
    </message>
    <message>
        <source>The save games of %1 in slot %2 were not whole when they were backed up: the game may have been cut off while it saved. The copies they replaced are kept as versions: bring them back with Saves of this MOD...</source>
        <translation>Las partidas de %1 en la ranura %2 no estaban completas cuando se respaldaron: puede que el juego se cortara mientras guardaba. Las copias que reemplazaron se conservan como versiones: recupéralas con Partidas de este MOD...</translation>
    </message>
</context>
</TS>
