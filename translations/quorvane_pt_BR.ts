<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quorvane</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensão de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>O ícone não é válido</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>O metarquivo não é válido</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>No file manager could open the folder %1</source>
        <translation>Nenhum gerenciador de arquivos conseguiu abrir a pasta %1</translation>
    </message>
    <message>
        <source>No file manager is installed to show the folder %1</source>
        <translation>Não há gerenciador de arquivos instalado para mostrar a pasta %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 não está instalado</translation>
    </message>
    <message>
        <source>%1 could not be run: </source>
        <translation>Não foi possível executar %1: </translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 terminou com o código de saída %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 foi encerrado pelo sinal %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Program folder:</source>
        <translation>Pasta do programa:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Arquivo de configurações:</translation>
    </message>
    <message>
        <source>Save folder:</source>
        <translation>Pasta de saves:</translation>
    </message>
    <message>
        <source>Open the &amp;program folder</source>
        <translation>Abrir a pasta do &amp;programa</translation>
    </message>
    <message>
        <source>Open the &amp;save folder</source>
        <translation>Abrir a pasta de &amp;saves</translation>
    </message>
    <message>
        <source>&amp;Bring back</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Show &amp;folder</source>
        <translation>Mostrar &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Slots and their kept versions:</source>
        <translation>&amp;Slots e suas versões guardadas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo em</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Add a new MOD</source>
        <translation>Adicionar um novo MOD</translation>
    </message>
    <message>
        <source>MOD name</source>
        <translation>Nome do MOD</translation>
    </message>
    <message>
        <source>Where is screenshot file (only BMP)?</source>
        <translation>Onde está o arquivo de screenshot (só BMP)?</translation>
    </message>
    <message>
        <source>Where is description file? (TXT)</source>
        <translation>Onde está o arquivo de descrição? (TXT)</translation>
    </message>
    <message>
        <source>Where are modded files? (main.scm and script.img)</source>
        <translation>Onde estão os arquivos do mod? (main.scm e script.img)</translation>
    </message>
    <message>
        <source>Rename a MOD</source>
        <translation>Renomear um MOD</translation>
    </message>
    <message>
        <source>Describe a MOD</source>
        <translation>Descrever um MOD</translation>
    </message>
    <message>
        <source>MOD description</source>
        <translation>Descrição do MOD</translation>
    </message>
    <message>
        <source>Where save files are located??</source>
        <translation>Onde ficam os arquivos de save??</translation>
    </message>
    <message>
        <source>Where EXE file is located??</source>
        <translation>Onde fica o arquivo EXE??</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy file %1</source>
        <translation>Não foi possível copiar o arquivo %1</translation>
    </message>
    <message>
        <source>You need to point out where savegame files are.
Can´t go further, sorry...</source>
        <translation>Você precisa indicar onde ficam os arquivos de save.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>You need to point out where EXE file is.
Can´t go further, sorry...</source>
        <translation>Você precisa indicar onde fica o arquivo EXE.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The chosen file&apos;s path holds a line break, which the settings file cannot keep.
Can´t go further, sorry...</source>
        <translation>O caminho do arquivo escolhido tem uma quebra de linha, que o arquivo de configurações não consegue guardar.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The save games in the save folder belong to a MOD that is not listed.
Can´t go further, sorry...</source>
        <translation>Os saves da pasta de saves são de um MOD que não está na lista.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>A MOD in the list has no savegame folder recorded.
Can´t go further, sorry...</source>
        <translation>Um MOD da lista não tem pasta de saves registrada.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The save games in the save folder could not be deleted.
Can´t go further, sorry...</source>
        <translation>Não foi possível apagar os saves da pasta de saves.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The game could not be started: %1
Install Wine to start a Windows game.</source>
        <translation>Não foi possível iniciar o jogo: %1
Instale o Wine para rodar um jogo do Windows.</translation>
    </message>
    <message>
        <source>Wine is not installed: the game %1 lies in the Wine prefix %2, and only wine can start it there.
The MOD is installed; install Wine (or put wine on your PATH), then launch again.</source>
        <translation>O Wine não está instalado: o jogo %1 está no prefixo do Wine %2, e só o wine consegue iniciá-lo lá.
O MOD está instalado; instale o Wine (ou coloque o wine no seu PATH) e inicie de novo.</translation>
    </message>
    <message>
        <source>Steam could not be started: %1.
The MOD is installed; start the game from Steam yourself, or install Steam and launch again.</source>
        <translation>Não foi possível abrir a Steam: %1.
O MOD está instalado; abra o jogo pela Steam você mesmo, ou instale a Steam e inicie de novo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found: its disk may not be mounted. Bring it back, then launch again.
Can´t go further, sorry...</source>
        <translation>A pasta %1 não foi encontrada: talvez o disco dela não esteja montado. Traga-a de volta e inicie de novo.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The game is still running. Close it before you launch a MOD.
Can´t go further, sorry...</source>
        <translation>O jogo ainda está aberto. Feche-o antes de iniciar um MOD.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The game is still running. Close it before its save games are backed up.
Can´t go further, sorry...</source>
        <translation>O jogo ainda está aberto. Feche-o antes de fazer o backup dos saves.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The program folder was copied or moved from %1: the MODs&apos; files recorded there are now taken from %2.</source>
        <translation>A pasta do programa foi copiada ou movida de %1: os arquivos dos MODs registrados lá agora são buscados em %2.</translation>
    </message>
    <message>
        <source>The game&apos;s script files in %1 were those of no MOD in the list: they are kept in %2.</source>
        <translation>Os arquivos de script do jogo em %1 não eram de nenhum MOD da lista: eles foram guardados em %2.</translation>
    </message>
    <message>
        <source>The record of an interrupted launch, %1, cannot be read.
Can´t go further, sorry...</source>
        <translation>O registro de uma inicialização interrompida, %1, não pode ser lido.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The record of an interrupted launch, %1, names a MOD that is not listed.
Can´t go further, sorry...</source>
        <translation>O registro de uma inicialização interrompida, %1, cita um MOD que não está na lista.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The record of this launch, %1, could not be removed.
Can´t go further, sorry...</source>
        <translation>O registro desta inicialização, %1, não pôde ser removido.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The last launch was cut short and has now been finished: %1 is installed.</source>
        <translation>A última inicialização foi interrompida e agora foi concluída: %1 está instalado.</translation>
    </message>
    <message>
        <source>The record of an interrupted bring-back, %1, cannot be read: the slot it was bringing back may lack its CLEO state file. Both copies are kept among the MOD&apos;s versions: bring back the one you want, then delete the record.</source>
        <translation>O registro de uma restauração interrompida, %1, não pode ser lido: o slot que ela restaurava pode estar sem seu arquivo de estado do CLEO. As duas cópias estão guardadas entre as versões do MOD: restaure a que quiser e depois apague o registro.</translation>
    </message>
    <message>
        <source>The last bring-back of slot %1 was cut short and has now been finished.</source>
        <translation>A última restauração do slot %1 foi interrompida e agora foi concluída.</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written to. Make it writable, or move the program to a folder of your own.
%2
Can´t go further, sorry...</source>
        <translation>Não é possível gravar na pasta do programa %1. Libere a gravação nela, ou mova o programa para uma pasta sua.
%2
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The unmodded game could not be backed up into %1. Nothing was recorded.
%2Can´t go further, sorry...</source>
        <translation>Não foi possível fazer o backup do jogo original em %1. Nada foi registrado.
%2Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The earlier backup in %1 could not be kept aside.
%2
Can´t go further, sorry...</source>
        <translation>Não foi possível guardar à parte o backup anterior em %1.
%2
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The earlier backup of the unmodded game is kept in %1.</source>
        <translation>O backup anterior do jogo original está guardado em %1.</translation>
    </message>
    <message>
        <source>The program is already running from this folder. Use its window.
Can´t go further, sorry...</source>
        <translation>O programa já está aberto a partir desta pasta. Use a janela dele.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The lock file %1 is not a plain file. Remove it, then start again.
Can´t go further, sorry...</source>
        <translation>O arquivo de trava %1 não é um arquivo comum. Remova-o e abra de novo.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written to. Copy the folder to a place you can write to, or install the package.
%2
Can´t go further, sorry...</source>
        <translation>Não é possível gravar na pasta do programa %1. Copie a pasta para um lugar onde você possa gravar, ou instale o pacote.
%2
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>No MOD is listed yet: the program folder %1 is not set up. Start Quorvane once from its window.</source>
        <translation>Nenhum MOD está na lista ainda: a pasta do programa %1 não está configurada. Abra o Quorvane uma vez pela janela dele.</translation>
    </message>
    <message>
        <source>The game is not set up yet: the first start asks where the game and its save games are, which needs the window. Start Quorvane once on your desktop.
Can´t go further, sorry...</source>
        <translation>O jogo ainda não está configurado: a primeira abertura pergunta onde ficam o jogo e os saves dele, e isso precisa da janela. Abra o Quorvane uma vez no seu desktop.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>No MOD in the list is named or numbered &quot;%1&quot;. The MODs are:
%2</source>
        <translation>Nenhum MOD da lista tem o nome ou o número &quot;%1&quot;. Os MODs são:
%2</translation>
    </message>
    <message>
        <source>The command %1 could not be run: %2.
The MOD is installed; the game was not started.</source>
        <translation>Não foi possível executar o comando %1: %2.
O MOD está instalado; o jogo não foi iniciado.</translation>
    </message>
    <message>
        <source>Quorvane %1
Program folder: %2</source>
        <translation>Quorvane %1
Pasta do programa: %2</translation>
    </message>
    <message>
        <source>Switches GTA San Andreas mods together with their save games, and starts the game.
Without an option it opens its window.</source>
        <translation>Troca mods do GTA San Andreas junto com os saves deles, e inicia o jogo.
Sem opção, abre a janela.</translation>
    </message>
    <message>
        <source>Prints the version and the program folder.</source>
        <translation>Mostra a versão e a pasta do programa.</translation>
    </message>
    <message>
        <source>Lists the MODs: index, name, and * on the installed one.</source>
        <translation>Lista os MODs: número, nome e * no que está instalado.</translation>
    </message>
    <message>
        <source>Lists the save games of the MOD named NAME, or numbered INDEX: a line for each slot, and an indented line for each of its kept versions.</source>
        <translation>Lista os saves do MOD de nome NAME, ou de número INDEX: uma linha para cada slot, e uma linha recuada para cada versão guardada dele.</translation>
    </message>
    <message>
        <source>Launches the MOD named NAME, or numbered INDEX, as a double-click on it does.</source>
        <translation>Inicia o MOD de nome NAME, ou de número INDEX, como um clique duplo nele faz.</translation>
    </message>
    <message>
        <source>Installs the MOD as --play does, then runs COMMAND in place of the game&apos;s own start: for Steam&apos;s launch options, --wrap NAME -- %command%.</source>
        <translation>Instala o MOD como --play faz, e depois roda COMMAND no lugar da inicialização do próprio jogo: para as opções de inicialização da Steam, --wrap NAME -- %command%.</translation>
    </message>
    <message>
        <source>With --wrap: the command to run, after --, and its arguments.</source>
        <translation>Com --wrap: o comando a rodar, depois de --, e os argumentos dele.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Tente --help.</translation>
    </message>
    <message>
        <source>Give one of --help, --version, --list, --saves, --play and --wrap.</source>
        <translation>Use só uma de --help, --version, --list, --saves, --play e --wrap.</translation>
    </message>
    <message>
        <source>--wrap needs the command to run: --wrap NAME|INDEX -- COMMAND [ARGS...].</source>
        <translation>--wrap precisa do comando a rodar: --wrap NAME|INDEX -- COMMAND [ARGS...].</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 foi dado mais de uma vez.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1.</source>
        <translation>Argumento inesperado: %1.</translation>
    </message>
    <message>
        <source>You need to point out where screenshot is.
Can´t add a mod...</source>
        <translation>Você precisa indicar onde fica a screenshot.
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>You need to point out where description file is.
Can´t add a mod...</source>
        <translation>Você precisa indicar onde fica o arquivo de descrição.
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>You need to point out where modded files are.
Can´t add a mod...</source>
        <translation>Você precisa indicar onde ficam os arquivos do mod.
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>The unmodded game is not listed.
Can´t add a mod...</source>
        <translation>O jogo original não está na lista.
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>The save games in the save folder belong to a MOD that is not listed.
Can´t add a mod...</source>
        <translation>Os saves da pasta de saves são de um MOD que não está na lista.
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>The catalogue is full or holds mods that are not listed. To make room, remove a MOD (Mods, Remove a MOD).
Can´t add a mod...</source>
        <translation>O catálogo está cheio ou tem mods que não estão na lista. Para abrir espaço, remova um MOD (MODs, Remover um MOD).
Não dá para adicionar o mod...</translation>
    </message>
    <message>
        <source>Installed: the game plays this MOD, with its save games.</source>
        <translation>Instalado: o jogo roda este MOD, com os saves dele.</translation>
    </message>
    <message>
        <source>The unmodded game cannot be removed: every MOD is played over its script files and its save games are kept in it.</source>
        <translation>O jogo original não pode ser removido: todo MOD roda sobre os arquivos de script dele, e os saves dele ficam guardados nele.</translation>
    </message>
    <message>
        <source>%1 is installed: the save games in the save folder are its own. Launch another MOD first, then remove it.</source>
        <translation>%1 está instalado: os saves da pasta de saves são dele. Inicie outro MOD primeiro e depois remova este.</translation>
    </message>
    <message>
        <source>A launch that was cut short is not finished yet, and removing %1 would change which MOD it installs. Launch a MOD, or start Quorvane again, to finish it first, then remove it.</source>
        <translation>Uma inicialização que foi interrompida ainda não terminou, e remover %1 mudaria qual MOD ela instala. Inicie um MOD, ou abra o Quorvane de novo, para concluí-la primeiro, e depois remova-o.</translation>
    </message>
    <message>
        <source>The folder %1 has no %2. A MOD&apos;s script files, main.scm and script.img, come together from one folder: choose a folder that holds both.</source>
        <translation>A pasta %1 não tem %2. Os arquivos de script de um MOD, main.scm e script.img, vêm juntos de uma pasta só: escolha uma pasta que tenha os dois.</translation>
    </message>
    <message>
        <source>The name VAZIO marks the end of the list in the settings file. Choose another name.</source>
        <translation>O nome VAZIO marca o fim da lista no arquivo de configurações. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Another entry of the list is already named %1 (letter case aside). Choose another name.</source>
        <translation>Outro item da lista já se chama %1 (sem contar maiúsculas e minúsculas). Escolha outro nome.</translation>
    </message>
    <message>
        <source>The MODs %1 and %2 keep their save games in the same folder, %3: each would overwrite the other&apos;s. Give each its own SAVEGAME folder in the settings file; until then neither can be launched.</source>
        <translation>Os MODs %1 e %2 guardam os saves na mesma pasta, %3: um sobrescreveria os do outro. Dê a cada um sua própria pasta SAVEGAME no arquivo de configurações; até lá nenhum dos dois pode ser iniciado.</translation>
    </message>
    <message>
        <source>The savegame folder of %1 is the game&apos;s save folder itself, %2: its save games cannot be kept apart from the game&apos;s. Give it its own SAVEGAME folder in the settings file; until then it cannot be launched.</source>
        <translation>A pasta de saves de %1 é a própria pasta de saves do jogo, %2: os saves dele não podem ficar separados dos do jogo. Dê a ele sua própria pasta SAVEGAME no arquivo de configurações; até lá ele não pode ser iniciado.</translation>
    </message>
    <message>
        <source>The game is still running. Close it before you change the script files of the MOD installed.
Can´t go further, sorry...</source>
        <translation>O jogo ainda está aberto. Feche-o antes de trocar os arquivos de script do MOD instalado.
Não dá para continuar, desculpe...</translation>
    </message>
    <message>
        <source>not a whole save (%1 bytes)</source>
        <translation>não é um save inteiro (%1 bytes)</translation>
    </message>
    <message>
        <source>day %1 %2</source>
        <translation>dia %1 %2</translation>
    </message>
    <message>
        <source>played %1</source>
        <translation>jogado %1</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>salvo %1</translation>
    </message>
    <message>
        <source>&amp;Mods</source>
        <translation>&amp;MODs</translation>
    </message>
    <message>
        <source>&amp;Add a MOD</source>
        <translation>&amp;Adicionar um MOD</translation>
    </message>
    <message>
        <source>&amp;Saves of this MOD...</source>
        <translation>&amp;Saves deste MOD...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Double click to run this MOD</source>
        <translation>Clique duas vezes para jogar este MOD</translation>
    </message>
    <message>
        <source>Description from a file</source>
        <translation>Descrição de um arquivo</translation>
    </message>
    <message>
        <source>Type the description</source>
        <translation>Digitar a descrição</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Script files</source>
        <translation>Arquivos de script</translation>
    </message>
    <message>
        <source>Saves of %1</source>
        <translation>Saves de %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Slot %1: in the game now</source>
        <translation>Slot %1: no jogo agora</translation>
    </message>
    <message>
        <source>kept version</source>
        <translation>versão guardada</translation>
    </message>
    <message>
        <source>kept aside in %1</source>
        <translation>guardado à parte em %1</translation>
    </message>
    <message>
        <source>no save</source>
        <translation>sem save</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Arquivo %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>This step cannot be interrupted: the files must stay whole. It ends by itself.</source>
        <translation>Esta etapa não pode ser interrompida: os arquivos precisam ficar inteiros. Ela termina sozinha.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Remove a MOD</source>
        <translation>&amp;Remover um MOD</translation>
    </message>
    <message>
        <source>Re&amp;name a MOD</source>
        <translation>Re&amp;nomear um MOD</translation>
    </message>
    <message>
        <source>&amp;Edit a MOD</source>
        <translation>&amp;Editar um MOD</translation>
    </message>
    <message>
        <source>The game&apos;s script files are no longer those of MOD %1: they were replaced since the last launch, for example by Steam&apos;s check of the game&apos;s files. Its save games may have been made with other scripts.</source>
        <translation>Os arquivos de script do jogo não são mais os do MOD %1: foram trocados desde o último início, por exemplo pela verificação dos arquivos do jogo da Steam. Os saves dele podem ter sido feitos com outros scripts.</translation>
    </message>
    <message>
        <source>They are those of MOD %1.</source>
        <translation>Eles são os do MOD %1.</translation>
    </message>
    <message>
        <source>Where do the save games in the save folder go?</source>
        <translation>Para onde vão os saves da pasta de saves?</translation>
    </message>
    <message>
        <source>Into %1&apos;s folder</source>
        <translation>Para a pasta de %1</translation>
    </message>
    <message>
        <source>Aside, in a folder of their own</source>
        <translation>À parte, numa pasta só deles</translation>
    </message>
    <message>
        <source>The save games of the save folder are kept aside in %1. To play one again, bring it back from the saves window (Saves of this MOD...) of the MOD it was made with, then launch that MOD.</source>
        <translation>Os saves da pasta de saves foram guardados à parte em %1. Para jogar um deles de novo, restaure-o na janela de saves (Saves deste MOD...) do MOD com que foi feito e inicie esse MOD.</translation>
    </message>
    <message>
        <source>Say where they go with --file-saves-to NAME|INDEX|unsorted.</source>
        <translation>Diga para onde eles vão com --file-saves-to NAME|INDEX|unsorted.</translation>
    </message>
    <message>
        <source>The game&apos;s script files in %1 are those of the MOD kept in %2: the game may not be unmodded now. Back them up as ORIGINAL all the same?</source>
        <translation>Os arquivos de script do jogo em %1 são os do MOD guardado em %2: o jogo pode não estar original agora. Fazer o backup deles como ORIGINAL mesmo assim?</translation>
    </message>
    <message>
        <source>With --play or --wrap: where the save games in the save folder go when the game&apos;s script files were replaced since the last launch: into the folder of the MOD named NAME or numbered INDEX, or, with unsorted, into a folder of their own. Without it such a launch is refused, with exit status 3.</source>
        <translation>Com --play ou --wrap: para onde vão os saves da pasta de saves quando os arquivos de script do jogo foram trocados desde o último início: para a pasta do MOD chamado NAME ou de número INDEX, ou, com unsorted, para uma pasta só deles. Sem esta opção, esse início é recusado, com o código de saída 3.</translation>
    </message>
    <message>
        <source>--file-saves-to goes with --play or --wrap.</source>
        <translation>--file-saves-to vai junto com --play ou --wrap.</translation>
    </message>
    <message>
        <source>Remove %1 from the list? Its folder holds %2 save games and %3 kept versions of save games. Nothing is deleted: a folder beside the program is moved into the “removed” folder.</source>
        <translation>Remover %1 da lista? A pasta dele tem %2 saves e %3 versões guardadas de saves. Nada é apagado: uma pasta ao lado do programa é movida para a pasta “removed”.</translation>
    </message>
    <message>
        <source>The MOD was removed from the list, but its folder %1 could not be moved into the “removed” folder and stays where it is.
%2</source>
        <translation>O MOD foi removido da lista, mas a pasta dele, %1, não pôde ser movida para a pasta “removed” e continua onde está.
%2</translation>
    </message>
    <message>
        <source>The version of slot %1 you chose is %2: the game may not load it. Bring it back all the same? The copy it replaces is kept as a version.</source>
        <translation>A versão do slot %1 que você escolheu é %2: o jogo pode não carregá-la. Restaurar mesmo assim? A cópia que ela substitui fica guardada como versão.</translation>
    </message>
    <message>
        <source>The version of slot %1 you chose (%2) was saved before the copy it replaces (%3). Bring it back all the same? The copy it replaces is kept as a version.</source>
        <translation>A versão do slot %1 que você escolheu (%2) foi salva antes da cópia que ela substitui (%3). Restaurar mesmo assim? A cópia que ela substitui fica guardada como versão.</translation>
    </message>
    <message>
        <source>no save in the game</source>
        <translation>sem save no jogo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>not a whole save</source>
        <translation>não é um save inteiro</translation>
    </message>
    <message>
        <source>Last save: %1</source>
        <translation>Último save: %1</translation>
    </message>
    <message>
        <source>Launching %1: its script files and save games are put in place.</source>
        <translation>Iniciando %1: os arquivos de script e os saves dele estão sendo colocados no lugar.</translation>
    </message>
    <message>
        <source>Importing %1: its files are copied into its folder.</source>
        <translation>Importando %1: os arquivos dele estão sendo copiados para a pasta dele.</translation>
    </message>
    <message>
        <source>Removing %1: its folder is moved aside.</source>
        <translation>Removendo %1: a pasta dele está sendo movida para o lado.</translation>
    </message>
    <message>
        <source>Bringing back a kept version of slot %1.</source>
        <translation>Restaurando uma versão guardada do slot %1.</translation>
    </message>
    <message>
        <source>The save games of %1 in slot %2 were not whole when they were backed up: the game may have been cut off while it saved. The copies they replaced are kept as versions: bring them back with Saves of this MOD...</source>
        <translation>Os saves de %1 no slot %2 não estavam inteiros quando foram guardados: o jogo pode ter sido interrompido enquanto salvava. As cópias que eles substituíram foram mantidas como versões: recupere-as em Saves deste MOD...</translation>
    </message>
</context>
</TS>
