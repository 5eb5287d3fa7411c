<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>O arquivo não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>O arquivo não foi encontrado</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>A pasta não foi encontrada</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Há arquivos demais abertos</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>O acesso foi negado</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>O descritor de arquivo não é válido</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>Não há memória suficiente para isso</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>O arquivo não é um arquivo zip</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>A mídia está protegida contra gravação</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>Os dados estão danificados (soma de verificação não confere)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>O dispositivo relatou uma falha</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>O arquivo está sendo usado por outro programa</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>Um parâmetro não é válido</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>O disco está cheio</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>O arquivo não é um pacote de arte válido</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>O caminho não é válido</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>O nome do arquivo é longo demais</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>O arquivo é maior que o permitido</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>O caminho é uma pasta</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>Ocorreu um erro de entrada/saída no dispositivo</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>A senha não está correta</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>A operação foi cancelada</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>O arquivo compactado está danificado</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>Este tipo de dado não é compatível</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>O caminho passa por um link simbólico</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2, o tamanho de %3 (a última da área de trabalho)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2, pois não há composição anterior %3</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: a entrada de início automático %1 inicia esta compilação, %2; instale o Tintwall e inicie o programa instalado para mudar isso.</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>uma data e hora de 8 bytes (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>um número inteiro (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>O arquivo de configurações %1 contém &quot;%2&quot; como um valor de outro tipo; ele deve ser %3. Corrija o valor ou apague a linha dele para voltar ao padrão.</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>maior que 512 MiB</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>um link que não leva a nada: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>um link para fora da pasta</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>um link para uma pasta, não seguido</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>não é possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>o arquivo ficou menor durante a leitura</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>não é um formato de imagem que o Tintwall consiga ler ou converter</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>o Tintwall não consegue exibi-la: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>não pode ser decodificada: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>não pode ser gravada como JPEG: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>não pode ser reduzida: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>o nome da entrada não seria lido de volta como foi gravado</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>nenhuma imagem para criar um pacote</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>nenhuma das imagens pôde ser usada</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>não foi possível gravar o arquivo compactado</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>Um erro desconhecido interrompeu o comando.</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>A composição foi gravada em %1, mas não foi possível definir o papel de parede: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Não foi possível definir a tela de bloqueio: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>há um comando em execução; tente novamente quando ele terminar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>Nenhum pacote de arte com imagens foi encontrado em %1; a composição não tem imagem.</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>Imagem: &quot;%1&quot; do pacote &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problema: %1.</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>Composição gravada em %1</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>Aviso: as configurações não foram salvas: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>Papel de parede definido por meio de %1.</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>Não foi possível definir o papel de parede: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>Não foi possível definir a tela de bloqueio: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 já está em execução; foi solicitado que crie uma nova composição: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: não foi possível abrir nenhuma tela; criando uma composição.</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: o Tintwall já está em execução, mas não aceitou o pedido para se mostrar em 2 segundos (o socket em %1 não existe ou ele não está respondendo).</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: sem pasta pessoal: HOME não é um caminho absoluto e o banco de dados de senhas não indica nenhuma para o usuário.</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>O Tintwall veste a sua área de trabalho com arte que muda com o dia. Cada imagem vem de um pacote e é colocada sobre um fundo cujas cores são compostas para ela: energéticas, neutras ou relaxantes, mais escuras ou mais claras, mais suaves ou mais intensas. Deixe o Tintwall trocar a área de trabalho sozinho a cada poucas horas, ou percorra você mesmo as imagens pela página Pacotes ou pelo ícone na área de notificação. A página de arte conta onde conseguir mais pacotes.</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>As páginas do Tintwall, instaladas com ele</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>Link em destaque!</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: não há área de notificação disponível, então nenhum ícone é mostrado; a troca automática continua, e iniciar o programa de novo abre a janela dele.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Tem certeza de que deseja sair do aplicativo?</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>Tem certeza de que deseja remover o pacote “%1”?

O arquivo %2 será excluído.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>Instalar um novo pacote…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>Pacotes (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>Criar um pacote a partir de uma pasta</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>Criar um pacote</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>Nome do novo pacote:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>A tela de bloqueio também mostra a composição do monitor principal.</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>A tela de bloqueio deste ambiente não tem imagem própria para definir: o GNOME e o Cinnamon mostram ali o fundo da área de trabalho, os demais nenhum.</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>&amp;Mais &gt;</translation>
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
        <translation>Ativar a tecnologia Tintwall™</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>Trocar automaticamente a área de trabalho a cada</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>horas, com</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>nenhum ícone</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>uma imagem pequena</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>um relógio pequeno</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>na área de notificação</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>Ajustar o tamanho e a posição da imagem</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centralizada</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>Ajustar os componentes da cor que afetam diretamente os sentidos e o ânimo</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>Energético</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>Relaxante</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Mais escura</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Mais clara</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>Mais suave</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>Mais intensa</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>Somente o principal</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>Cada um com sua imagem</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>Todos a mesma imagem</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>Tela de bloqueio também</translation>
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
        <translation>&amp;Mais pacotes…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>Mais pacotes!</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>Criar um pacote a partir de uma &amp;pasta…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>Não foi possível instalar o pacote na pasta %1.</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>os arquivos soltos</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>Nenhum pacote foi criado a partir de %1: %2.</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>O pacote “%1” foi criado a partir de %2 sem estes arquivos:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>Consiga mais pacotes de arte em nosso site!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>“%1” em “%2”</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>Não foi possível remover o arquivo do pacote %1.</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>R&amp;estaurar o pacote de amostra</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>Restaurar o pacote de amostra</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>Não foi possível gravar o pacote de amostra em %1.</translation>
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
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Próxima &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>&amp;Mais pacotes!</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>A&amp;tualizar!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>A&amp;tualizar!</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>A&amp;leatória!</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>&amp;Obter mais pacotes!</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Instalar…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>A&amp;rte…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>&amp;Mais pacotes…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>um erro desconhecido interrompeu a criação</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 tem mais de 1 GiB, o maior pacote de arte que o Tintwall instala.</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>não é um arquivo zip</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>não é um arquivo zip com uma descrição [Pack] no comentário</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>não contém imagens (entradas .jpg, .emf ou .wmf)</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>sua descrição [Pack] não tem Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>“%1” não é um pacote de arte válido: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>%n pacote instalado</numerusform>
            <numerusform>%n pacotes instalados</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>Não foi possível abrir o link: nenhum programa para abri-lo foi encontrado (um navegador ou um programa de e-mail). O endereço, para copiar em um deles:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>Pacotes instalados</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>Selecione um pacote para ver suas imagens; o menu de contexto instala, cria e remove pacotes, e Delete remove o selecionado.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>Número da imagem</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>Mostra a imagem anterior do pacote.</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>Mostra a próxima imagem do pacote.</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>Compõe a imagem mostrada e a coloca na área de trabalho.</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>Abre a página de arte, que conta onde conseguir mais pacotes.</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>Abre a página de ajuda no navegador.</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>Abre as páginas no navegador.</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>Escreve um e-mail para o fabricante.</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Sobre o Tintwall</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>Sobre o link em destaque</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>Imagem do link em destaque</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>Horas entre as trocas</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>Ícone na área de notificação</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>Efeito da cor</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>Mostra ou oculta as opções de cor e de monitor.</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>Salva as opções e volta aos pacotes.</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>Restaura as opções salvas e volta aos pacotes.</translation>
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
        <translation>em até um minuto</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>hoje às %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>amanhã às %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>Próxima troca: %1</translation>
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

Troca continuamente o papel de parede da área de trabalho por composições criadas em torno
das imagens dos pacotes de arte instalados, a partir de uma janela e de um ícone na área de notificação.

  /startup   iniciar oculto na área de notificação (a entrada de início automático)
  /install   compor uma imagem sempre que a janela ficar ativa
  --help     mostrar este texto
  --version  mostrar a versão

Só o primeiro argumento conta. Sem tela, uma composição é criada, gravada e, quando
possível, definida como papel de parede. Controle um programa em execução com tintwallctl.
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>nenhuma área de trabalho conhecida pelo Tintwall está em execução; defina um comando que defina o papel de parede com “tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;”</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>a imagem %1 não existe</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>nenhuma imagem foi indicada</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>não é possível iniciar o programa %1</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>o programa %1 travou%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>o programa %1 falhou com o status de saída %2%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>o comando do papel de parede está vazio ou tem uma aspa não fechada</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>o serviço de configurações do XFCE (xfconfd) não está em execução no barramento de sessão</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>o serviço de configurações do XFCE falhou: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>nenhuma imagem foi indicada para nenhum monitor</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>não há barramento de sessão para alcançar o serviço de configurações do XFCE</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>a área de trabalho XFCE não tem nenhuma configuração last-image para alterar</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>não há barramento de sessão para alcançar o shell do Plasma</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>o shell do Plasma não está em execução no barramento de sessão</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>o shell do Plasma recusou o papel de parede: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>não é possível ler a imagem %1</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>não há tela X para desenhar o fundo</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>o formato de pixel da tela X não é compatível</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>a tela X foi fechada enquanto o fundo era definido</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>não é possível definir a tela de bloqueio: kwriteconfig6 ou kwriteconfig5 não está instalado</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>a tela de bloqueio não foi definida: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>o GIO (libgio-2.0.so.0), por meio do qual o GSettings é gravado, não está instalado</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>nenhum esquema do GSettings está instalado</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>o esquema de configurações %1 não está instalado</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>o caminho %1 não pode ser escrito como endereço de arquivo</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>o modo de papel de parede de %1 é “none” (perfil “%2”), então nenhuma imagem é mostrada: escolha outro modo nas preferências da área de trabalho do LXQt (Fundo)</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>o compositor não enviou resposta</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>o compositor recusou o fundo: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>o caminho %1 não pode ser passado com segurança ao compositor</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>nenhuma imagem foi indicada para nenhuma saída</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>o compositor não anuncia nenhum socket IPC (SWAYSOCK)</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>uso: tintwallctl COMANDO [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>O Tintwall não está em execução.</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (o programa em execução mostra a janela ou a oculta)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (o programa em execução compõe de novo a imagem atual)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (o programa em execução mostra uma imagem aleatória)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (o programa em execução mostra a próxima imagem)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (o programa em execução mostra a imagem anterior)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (o programa em execução salva e encerra)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>Desenha um arquivo de imagem esticado até um tamanho, sobre branco.
  ARQUIVO       um JPEG, um metarquivo do Windows avançado ou posicionável
  --size LxA    largura e altura do desenho em pixels, cada uma de 1 a 16384
  --out ARQUIVO onde gravá-lo; .bmp, .png, .jpg ou .jpeg define o formato
  --verbose     diz o que a imagem contém e o que dela é desenhado
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size precisa de LxA, como 800x600, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size deve ficar entre 1x1 e 16384x16384, não %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>apenas um arquivo de imagem, não também &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>informe o ARQUIVO de imagem, --size LxA e --out ARQUIVO</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: papel de parede não definido (back-end %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>papel de parede definido por meio de %1</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(nenhum comando de papel de parede: é usado o back-end do próprio ambiente)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 precisa de um número, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 tem o formato errado: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen deve ficar entre 1x1 e 16384x16384</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index conta a partir de 0, não %1</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 deve ficar entre 0 e %2, não %3 (veja tintwallctl compose --help)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack precisa de --index N (a partir de 0) e nenhum --image</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors usa o tamanho de cada monitor: nada de --screen nem --workarea</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors aceita --out ARQUIVO ou --install, não os dois</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>informe --out ARQUIVO ou --install</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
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
        <translation>Como o Tintwall lê pacotes de arte (info e list não alteram nada) e como criar um.
  info FILE.zip...   o veredito de cada arquivo, sua seção [Pack] e suas imagens na ordem de
                     exibição, numeradas a partir de 0 como compose --index as conta; status
                     de saída 1 quando um arquivo não é um pacote
  list [FOLDER]      os pacotes da pasta (sem ela, a pasta de pacotes) na ordem da página
                     Pacotes, com o número do ícone (0 a 9, os ícones de pacote na ordem do
                     programa) e a imagem atual, contada a partir de 0; depois, os arquivos
                     ignorados e o motivo
  --tsv              linhas separadas por tabulações para scripts: tabulação, quebra de
                     linha, CR e barra invertida são escritos como \t, \n, \r e \\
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
        <translation>  make FOLDER|FILE...  um pacote de arte com as imagens indicadas e as das pastas, em ordem de
                     nome; JPEG, EMF e WMF são guardados como estão, PNG, WebP, TIFF, BMP e
                     GIF convertidos para JPEG, e os demais arquivos ignorados com o motivo.
                     As legendas vêm dos metadados das imagens, senão dos nomes de arquivo
                     (&quot;1889 - Título - Artista.png&quot;), senão o nome do arquivo é o título
    --name NAME      o nome do pacote (padrão: o nome da primeira pasta)
    --author NAME    o artista do pacote, para as imagens que não indicam nenhum (padrão: o
                     artista comum a todas as imagens)
    --icon N         o ícone do pacote, de 0 a 9
    --out FILE.zip   onde gravar o pacote (padrão: a pasta de pacotes, com o nome dele)
    --install        copiar também o pacote para a pasta de pacotes (o padrão sem --out)
    --replace        substituir um pacote existente com o mesmo nome de arquivo
    --recursive      incluir também as imagens das subpastas
    --dry-run        mostrar o nome da entrada e a legenda de cada imagem; não gravar nada
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>Compõe uma imagem: a imagem, emoldurada e com legenda, sobre um fundo para a tela.
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>um arquivo de imagem: JPEG, metarquivo do Windows avançado ou posicionável</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>um pacote de arte: sua imagem --index N, ou com --all-monitors e sem --index
imagens sorteadas (veja --all-monitors)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>a imagem N do pacote, contada a partir de 0 na ordem do pacote
(veja tintwallctl pack info); o registro dela fornece a legenda</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>o título da legenda</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>o ano da legenda; um ano 0 não é mostrado</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>o artista da legenda</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>a tela em pixels, cada lado de 1 a 16384; sem ela, o tamanho da tela
atual, sem tela o do último tintwall.bmp, senão
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>a parte não coberta por painéis: esquerda, topo, direita, base em pixels</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>onde fica a imagem: 0 centralizada, 1 canto inferior direito, 2 as duas alternadas</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>o tamanho da imagem: 0 menor, 1 ideal, 2 maior</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>o clima das cores, a soma de 1 energético, 2 neutro, 4 relaxante
(0 a 7; 0 conta como neutro)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 mais escuro, 1 ideal, 2 mais claro</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 mais suave, 1 ideal, 2 mais intensa, 3 variável
(as cinco últimas usam por padrão as opções salvas do programa)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>uma composição para cada monitor com seu tamanho e área de trabalho;
--out grava a tela que abrange todos, --install as define como o
ambiente as aceita (por monitor, senão estendidas). Com --pack e sem
--index, cada monitor recebe uma imagem sorteada do pacote, a mesma
para todos, a menos que MonitorMode seja 1 (cada um a sua)</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>um número a partir de 0 que torna as escolhas aleatórias repetíveis</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>grava a composição; .bmp, .png, .jpg ou .jpeg define o formato</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>grava tintwall.bmp e o define como uma atualização: o papel de parede e,
se AlsoLockScreen estiver ativo, também a tela de bloqueio</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>mostra a paleta e os retângulos posicionados (com --all-monitors, um
bloco por monitor, após a linha &quot;monitor N NAME L T R B&quot;)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>um pacote de arte</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>não é um pacote: não é possível ler o arquivo (erro %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>não é um pacote: sem comentário do arquivo compactado (ou sem diretório zip legível)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>não é um pacote: o arquivo compactado não tem entradas</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>não é um pacote: nenhuma entrada termina em .jpg, .wmf ou .emf</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>não é um pacote: a seção [Pack] do comentário não tem Name</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  Imagens na ordem de exibição: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       entrada %1
       legenda %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: não é um pacote: é uma pasta (tintwallctl pack list FOLDER lista os pacotes dela)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>o nome não corresponde a *.zip</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>pasta inexistente</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>não é uma pasta (para um arquivo de pacote, use tintwallctl pack info FILE.zip)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [ícone %1] %2 (%3): %4, atual %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  ignorado %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>ignorado %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n pacote</numerusform>
            <numerusform>%n pacotes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n arquivo ignorado</numerusform>
            <numerusform>%n arquivos ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon aceita de 0 a 9, não “%1”</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>nenhuma pasta ou imagem indicada</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: pacote “%2”, %3 (simulação, nada foi gravado)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: pacote “%2” de %3, %4 (simulação, nada foi gravado)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      de %1 (convertido para JPEG)
      legenda %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      de %1
      legenda %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>sem pasta de pacotes: a pasta pessoal não é conhecida</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>não é possível preparar a pasta de pacotes %1</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 já existe (--replace o substitui)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>não é possível copiar para %1: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: pacote “%2”, %3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 não é um pacote de arte (veja tintwallctl pack info)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>sem tela; compondo para %1</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 tem %2, com numeração a partir de 0</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>não é possível ler %1 em %2: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>erro %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>%1 gravado; a área de trabalho não foi alterada: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>a tela de bloqueio não foi alterada: %1</translation>
    </message>
</context>
</TS>
