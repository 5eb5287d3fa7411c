<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Codes</name>
    <message>
        <source>The file is not a regular file</source>
        <translation>このファイルは通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file could not be found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The folder could not be found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Access was refused</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>The file handle is not valid</source>
        <translation>ファイルハンドルが無効です</translation>
    </message>
    <message>
        <source>There is not enough memory for this</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>The file is not a zip archive</source>
        <translation>このファイルは zip アーカイブではありません</translation>
    </message>
    <message>
        <source>The medium is write-protected</source>
        <translation>メディアは書き込み禁止です</translation>
    </message>
    <message>
        <source>The data are damaged (checksum mismatch)</source>
        <translation>データが壊れています (チェックサムが一致しません)</translation>
    </message>
    <message>
        <source>The device reported a failure</source>
        <translation>デバイスが障害を報告しました</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>ファイルは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>A parameter is not valid</source>
        <translation>パラメーターが無効です</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>The file is not a valid art pack</source>
        <translation>このファイルは有効なアートパックではありません</translation>
    </message>
    <message>
        <source>The path is not valid</source>
        <translation>パスが無効です</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>The file is larger than allowed</source>
        <translation>ファイルが許容サイズを超えています</translation>
    </message>
    <message>
        <source>The path is a folder</source>
        <translation>パスはフォルダーです</translation>
    </message>
    <message>
        <source>An input/output error occurred on the device</source>
        <translation>デバイスで入出力エラーが発生しました</translation>
    </message>
    <message>
        <source>The password is not correct</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>The operation was cancelled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>アーカイブが壊れています</translation>
    </message>
    <message>
        <source>This kind of data is not supported</source>
        <translation>この種類のデータには対応していません</translation>
    </message>
    <message>
        <source>The path leads through a symbolic link</source>
        <translation>パスがシンボリックリンクを経由しています</translation>
    </message>
</context>
<context>
    <name>HeadlessScreen</name>
    <message>
        <source>%1 x %2, the size of %3 (the desktop&apos;s last)</source>
        <translation>%1 x %2 (デスクトップの最後の壁紙 %3 の大きさ)</translation>
    </message>
    <message>
        <source>%1 x %2, as there is no earlier exposition %3</source>
        <translation>%1 x %2 (以前の壁紙 %3 がないため)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>tintwall: the autostart entry %1 starts this build, %2; install Tintwall and start the installed program to change that.</source>
        <translation>tintwall: 自動起動エントリ %1 はこのビルド (%2) を起動します。変更するには Tintwall をインストールし、インストールしたプログラムを起動してください。</translation>
    </message>
    <message>
        <source>an 8-byte date-time (hex:...)</source>
        <translation>8 バイトの日時 (hex:...)</translation>
    </message>
    <message>
        <source>a whole number (dword:...)</source>
        <translation>整数 (dword:...)</translation>
    </message>
    <message>
        <source>The settings file %1 holds &quot;%2&quot; as a value of another type; it must be %3. Correct the value, or delete its line to go back to the default.</source>
        <translation>設定ファイル %1 の「%2」は別の型の値です。%3 でなければなりません。値を修正するか、その行を削除して既定値に戻してください。</translation>
    </message>
</context>
<context>
    <name>PackMaker</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than 512 MiB</source>
        <translation>512 MiB を超えています</translation>
    </message>
    <message>
        <source>a link to nothing: %1</source>
        <translation>リンク先がありません: %1</translation>
    </message>
    <message>
        <source>a link to outside the folder</source>
        <translation>フォルダーの外へのリンクです</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>フォルダーへのリンクのため、たどりません</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>フォルダーを読み込めません: %1</translation>
    </message>
    <message>
        <source>the file became shorter while read</source>
        <translation>読み込み中にファイルが短くなりました</translation>
    </message>
    <message>
        <source>not a picture format Tintwall can read or convert</source>
        <translation>Tintwall が読み込みも変換もできない画像形式です</translation>
    </message>
    <message>
        <source>Tintwall cannot show it: %1</source>
        <translation>Tintwall で表示できません: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>デコードできません: %1</translation>
    </message>
    <message>
        <source>cannot be written as JPEG: %1</source>
        <translation>JPEG として書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot be scaled down: %1</source>
        <translation>縮小できません: %1</translation>
    </message>
    <message>
        <source>its entry name would not read back as made</source>
        <translation>エントリ名が作成したとおりに読み戻せません</translation>
    </message>
    <message>
        <source>no pictures to make a pack of</source>
        <translation>パックを作れる絵がありません</translation>
    </message>
    <message>
        <source>none of the pictures could be used</source>
        <translation>使える絵がひとつもありません</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>アーカイブを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>An unknown error ended the command.</source>
        <translation>不明なエラーによりコマンドが終了しました。</translation>
    </message>
    <message>
        <source>The exposition was written to %1, but the wallpaper could not be set: %2</source>
        <translation>壁紙を %1 に書き込みましたが、デスクトップに設定できませんでした: %2</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>ロック画面を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>a command is running; try again when it has finished</source>
        <translation>コマンドを実行中です。終わってからもう一度試してください</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No art pack with pictures was found in %1; the exposition has no picture.</source>
        <translation>%1 に絵を含むアートパックが見つかりません。壁紙には絵がありません。</translation>
    </message>
    <message>
        <source>Picture: &quot;%1&quot; from the pack &quot;%2&quot;.</source>
        <translation>絵: パック「%2」の「%1」。</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>問題: %1。</translation>
    </message>
    <message>
        <source>Exposition written to %1</source>
        <translation>壁紙を %1 に書き込みました</translation>
    </message>
    <message>
        <source>Warning: the settings were not saved: %1</source>
        <translation>警告: 設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Wallpaper set through %1.</source>
        <translation>%1 で壁紙を設定しました。</translation>
    </message>
    <message>
        <source>The wallpaper could not be set: %1</source>
        <translation>壁紙を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>The lock screen could not be set: %1</source>
        <translation>ロック画面を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is running already; it was asked to compose a new exposition: %2</source>
        <translation>%1 は既に実行中です。新しい壁紙の作成を依頼しました: %2</translation>
    </message>
    <message>
        <source>%1 %2: no display could be opened; composing one exposition.</source>
        <translation>%1 %2: ディスプレイを開けませんでした。壁紙を 1 つ作成します。</translation>
    </message>
    <message>
        <source>tintwall: Tintwall is already running but did not take the request to show itself within 2 seconds (its socket in %1 is missing or it is not responding).</source>
        <translation>tintwall: Tintwall は既に実行中ですが、2 秒以内に表示の要求を受け付けませんでした (%1 のソケットがないか、応答していません)。</translation>
    </message>
    <message>
        <source>tintwall: no home folder: HOME is not an absolute path and the user has no home in the password database.</source>
        <translation>tintwall: ホームフォルダーがありません: HOME が絶対パスではなく、パスワードデータベースにもユーザーのホームがありません。</translation>
    </message>
</context>
<context>
    <name>TAboutPage</name>
    <message>
        <source>Tintwall dresses your desktop in art that changes with the day. Each picture comes from a pack and is set on a background whose colours are composed for it: energetic, neutral or relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own every few hours, or step through the pictures yourself from the Packs page or from the icon in the notification area. The art page tells where more packs come from.</source>
        <translation>Tintwall は、日ごとに移り変わるアートでデスクトップを彩ります。各絵はパックから選ばれ、その絵のために配色された背景の上に置かれます。配色は、エネルギッシュ・ニュートラル・リラックス、暗め・明るめ、柔らかめ・深めから選べます。数時間ごとに Tintwall に自動で変えさせることも、［パック］ページや通知領域のアイコンから自分で絵を切り替えることもできます。ほかのパックの入手先はアートのページで案内しています。</translation>
    </message>
    <message>
        <source>Tintwall&apos;s pages, installed with it</source>
        <translation>Tintwall と一緒にインストールされたページ</translation>
    </message>
    <message>
        <source>Featured Link!</source>
        <translation>おすすめリンク！</translation>
    </message>
</context>
<context>
    <name>TAgent</name>
    <message>
        <source>%1: no notification area is available, so no icon is shown; the automatic change goes on, and starting the program again opens its window.</source>
        <translation>%1: 通知領域がないため、アイコンは表示されません。自動変更は続きます。プログラムをもう一度起動するとウィンドウが開きます。</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>アプリケーションを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the pack &quot;%1&quot;?

Its file %2 is deleted.</source>
        <translation>パック「%1」を削除してもよろしいですか？

ファイル %2 は削除されます。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Install a new pack...</source>
        <translation>新しいパックをインストール…</translation>
    </message>
    <message>
        <source>Packs (*.zip *.ZIP)</source>
        <translation>パック (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Make a pack from a folder</source>
        <translation>フォルダーからパックを作成</translation>
    </message>
    <message>
        <source>Make a pack</source>
        <translation>パックを作成</translation>
    </message>
    <message>
        <source>The new pack&apos;s name:</source>
        <translation>新しいパックの名前:</translation>
    </message>
</context>
<context>
    <name>TOptionsPage</name>
    <message>
        <source>The lock screen shows the primary monitor&apos;s exposition too.</source>
        <translation>ロック画面にもプライマリモニターの壁紙を表示します。</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen has no picture of its own to set: GNOME and Cinnamon show the desktop background there, others none.</source>
        <translation>このデスクトップのロック画面には設定できる独自の画像がありません。GNOME と Cinnamon はそこにデスクトップの背景を表示し、ほかのデスクトップは何も表示しません。</translation>
    </message>
    <message>
        <source>&amp;More &gt;</source>
        <translation>詳細(&amp;M) &gt;</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Enable the Tintwall™ technology</source>
        <translation>Tintwall™ テクノロジーを有効にする</translation>
    </message>
    <message>
        <source>Automatically change my desktop every</source>
        <translation>デスクトップを自動で変更:</translation>
    </message>
    <message>
        <source>hour with</source>
        <translation>時間ごと、アイコン:</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>a small icon</source>
        <translation>小さな絵</translation>
    </message>
    <message>
        <source>a small clock</source>
        <translation>小さな時計</translation>
    </message>
    <message>
        <source>in the notification area</source>
        <translation>（通知領域に表示）</translation>
    </message>
    <message>
        <source>Set up the picture size and orientation</source>
        <translation>絵のサイズと配置を設定</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さめ</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>大きめ</translation>
    </message>
    <message>
        <source>Set up the core components of color that directly affect your sense and mind</source>
        <translation>感覚と心に直接はたらく色の要素を設定</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Energetic</source>
        <translation>エネルギッシュ</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>ニュートラル</translation>
    </message>
    <message>
        <source>Relaxing</source>
        <translation>リラックス</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>暗め</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>明るめ</translation>
    </message>
    <message>
        <source>Softer</source>
        <translation>柔らかめ</translation>
    </message>
    <message>
        <source>Deeper</source>
        <translation>深め</translation>
    </message>
    <message>
        <source>Fluctuate</source>
        <translation>ゆらぎ</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Primary only</source>
        <translation>プライマリのみ</translation>
    </message>
    <message>
        <source>Each its own picture</source>
        <translation>それぞれ別の絵</translation>
    </message>
    <message>
        <source>All the same picture</source>
        <translation>すべて同じ絵</translation>
    </message>
    <message>
        <source>Lock screen too</source>
        <translation>ロック画面にも</translation>
    </message>
    <message>
        <source>&lt; &amp;Simple</source>
        <translation>&lt; 簡易(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TPacksPage</name>
    <message>
        <source>&amp;More packs!..</source>
        <translation>ほかのパック(&amp;M)…</translation>
    </message>
    <message>
        <source>Get more packs!</source>
        <translation>ほかのパックを入手！</translation>
    </message>
    <message>
        <source>Make a pack from a &amp;folder…</source>
        <translation>フォルダーからパックを作成(&amp;F)…</translation>
    </message>
    <message>
        <source>The pack could not be installed into the folder %1.</source>
        <translation>パックをフォルダー %1 にインストールできませんでした。</translation>
    </message>
    <message>
        <source>the files dropped</source>
        <translation>ドロップされたファイル</translation>
    </message>
    <message>
        <source>No pack was made from %1: %2.</source>
        <translation>%1 からパックを作成できませんでした: %2。</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was made from %2 without these files:</source>
        <translation>パック「%1」は次のファイルを除いて %2 から作成されました:</translation>
    </message>
    <message>
        <source>Get more art packs from our web-site!</source>
        <translation>ほかのアートパックはウェブサイトで入手できます！</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos;</source>
        <translation>「%2」の「%1」</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The pack file %1 could not be removed.</source>
        <translation>パックのファイル %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Re&amp;store the sampler pack</source>
        <translation>サンプルパックを復元(&amp;S)</translation>
    </message>
    <message>
        <source>Restore the sampler pack</source>
        <translation>サンプルパックを復元</translation>
    </message>
    <message>
        <source>The sampler pack could not be written to %1.</source>
        <translation>サンプルパックを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>TTWMF</name>
    <message>
        <source>Packs</source>
        <translation>パック</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;More packs!</source>
        <translation>ほかのパック(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Refresh!</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>チュートリアル(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;fresh!</source>
        <translation>更新(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Random!</source>
        <translation>ランダム(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Get more packs!</source>
        <translation>ほかのパックを入手(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>インストール(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Art...</source>
        <translation>アート(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;More packs!..</source>
        <translation>ほかのパック(&amp;M)…</translation>
    </message>
    <message>
        <source>an unknown error ended the making</source>
        <translation>不明なエラーにより作成が中断されました</translation>
    </message>
    <message>
        <source>%1 is larger than 1 GiB, the largest art pack Tintwall installs.</source>
        <translation>%1 は 1 GiB を超えています。Tintwall がインストールできるアートパックは 1 GiB までです。</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>zip アーカイブではありません</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>it is not a zip archive with a [Pack] description in its comment</source>
        <translation>コメントに [Pack] の説明を持つ zip アーカイブではありません</translation>
    </message>
    <message>
        <source>it holds no pictures (.jpg, .emf or .wmf entries)</source>
        <translation>絵 (.jpg、.emf、.wmf のエントリー) が含まれていません</translation>
    </message>
    <message>
        <source>its [Pack] description has no Name</source>
        <translation>[Pack] の説明に Name がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid art pack: %2.</source>
        <translation>「%1」は有効なアートパックではありません: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 packs installed</source>
        <comment>the Packs page&apos;s status</comment>
        <translation>
            <numerusform>インストール済みのパック: %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>The link could not be opened: no program to open it was found (a web browser or a mail program). Its address, to copy into one:

%1</source>
        <translation>リンクを開けませんでした: 開くためのプログラム (ウェブブラウザーまたはメールソフト) が見つかりません。コピー用のアドレス:

%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>files left out</comment>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Installed packs</source>
        <translation>インストール済みのパック</translation>
    </message>
    <message>
        <source>Select a pack to preview its pictures; its context menu installs, makes and removes packs, and Delete removes the selected one.</source>
        <translation>パックを選ぶと絵をプレビューできます。コンテキストメニューでパックのインストール・作成・削除ができ、Delete キーで選択中のパックを削除します。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Picture number</source>
        <translation>絵の番号</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s previous picture.</source>
        <translation>パックの前の絵を表示します。</translation>
    </message>
    <message>
        <source>Shows the pack&apos;s next picture.</source>
        <translation>パックの次の絵を表示します。</translation>
    </message>
    <message>
        <source>Composes the shown picture and puts it on the desktop.</source>
        <translation>表示中の絵で壁紙を構成し、デスクトップに設定します。</translation>
    </message>
    <message>
        <source>Opens the art page, which tells where more packs come from.</source>
        <translation>ほかのパックの入手先を案内するアートのページを開きます。</translation>
    </message>
    <message>
        <source>Opens the help page in the browser.</source>
        <translation>ヘルプページをブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Opens the pages in the browser.</source>
        <translation>ページをブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Writes a mail to the maker.</source>
        <translation>作者にメールを書きます。</translation>
    </message>
    <message>
        <source>About Tintwall</source>
        <translation>Tintwall について</translation>
    </message>
    <message>
        <source>About the featured link</source>
        <translation>おすすめリンクについて</translation>
    </message>
    <message>
        <source>Picture of the featured link</source>
        <translation>おすすめリンクの画像</translation>
    </message>
    <message>
        <source>Hours between changes</source>
        <translation>変更の間隔 (時間)</translation>
    </message>
    <message>
        <source>Icon in the notification area</source>
        <translation>通知領域のアイコン</translation>
    </message>
    <message>
        <source>Colour influence</source>
        <translation>色の効果</translation>
    </message>
    <message>
        <source>Shows or hides the colour and monitor options.</source>
        <translation>色とモニターのオプションを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Stores the options and returns to the packs.</source>
        <translation>オプションを保存してパックに戻ります。</translation>
    </message>
    <message>
        <source>Puts the stored options back and returns to the packs.</source>
        <translation>保存済みのオプションに戻してパックに戻ります。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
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
        <translation>1 分以内</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>絵: %1</translation>
    </message>
    <message>
        <source>Next change: %1</source>
        <translation>次の変更: %1</translation>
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
        <translation>使い方: tintwall [/startup | /install | --help | --version]

インストール済みのアートパックの絵を中心に構成した壁紙で、デスクトップの壁紙を
次々に変えます。操作はウィンドウと通知領域のアイコンから行います。

  /startup   通知領域に隠れた状態で起動する (ログオン時の自動起動エントリー)
  /install   ウィンドウがアクティブになるたびに壁紙を構成する
  --help     このテキストを表示する
  --version  バージョンを表示する

最初の引数だけが有効です。ディスプレイがない場合は壁紙を 1 枚構成して保存し、
可能なら壁紙に設定します。実行中のプログラムは tintwallctl で操作できます。
</translation>
    </message>
</context>
<context>
    <name>Wallpaper</name>
    <message>
        <source>no desktop that Tintwall knows is running; set a command that sets the wallpaper with &quot;tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;&quot;</source>
        <translation>Tintwall が知っているデスクトップが実行されていません。「tintwallctl wallpaper --command &apos;PROGRAM ARGUMENTS %f&apos;」で壁紙を設定するコマンドを指定してください</translation>
    </message>
    <message>
        <source>the picture %1 does not exist</source>
        <translation>絵 %1 がありません</translation>
    </message>
    <message>
        <source>no picture was given</source>
        <translation>絵が指定されていません</translation>
    </message>
    <message>
        <source>the program %1 cannot be started</source>
        <translation>プログラム %1 を起動できません</translation>
    </message>
    <message>
        <source>the program %1 crashed%2</source>
        <translation>プログラム %1 が異常終了しました%2</translation>
    </message>
    <message>
        <source>the program %1 failed with exit status %2%3</source>
        <translation>プログラム %1 が終了ステータス %2 で失敗しました%3</translation>
    </message>
    <message>
        <source>the wallpaper command is empty or has an unclosed quote</source>
        <translation>壁紙のコマンドが空か、引用符が閉じられていません</translation>
    </message>
    <message>
        <source>the XFCE settings service (xfconfd) is not running on the session bus</source>
        <translation>XFCE の設定サービス (xfconfd) がセッションバスで実行されていません</translation>
    </message>
    <message>
        <source>the XFCE settings service failed: %1</source>
        <translation>XFCE の設定サービスが失敗しました: %1</translation>
    </message>
    <message>
        <source>no picture was given for any monitor</source>
        <translation>どのモニターにも絵が指定されていません</translation>
    </message>
    <message>
        <source>there is no session bus to reach the XFCE settings service</source>
        <translation>XFCE の設定サービスに届くセッションバスがありません</translation>
    </message>
    <message>
        <source>the XFCE desktop has no last-image setting to change</source>
        <translation>XFCE デスクトップには変更できる last-image 設定がありません</translation>
    </message>
    <message>
        <source>there is no session bus to reach the Plasma shell</source>
        <translation>Plasma シェルに届くセッションバスがありません</translation>
    </message>
    <message>
        <source>the Plasma shell is not running on the session bus</source>
        <translation>Plasma シェルがセッションバスで実行されていません</translation>
    </message>
    <message>
        <source>the Plasma shell refused the wallpaper: %1</source>
        <translation>Plasma シェルが壁紙を拒否しました: %1</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>絵 %1 を読み込めません</translation>
    </message>
    <message>
        <source>there is no X display to draw the background on</source>
        <translation>背景を描く X ディスプレイがありません</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format is not supported</source>
        <translation>X ディスプレイのピクセル形式には対応していません</translation>
    </message>
    <message>
        <source>the X display closed while the background was set</source>
        <translation>背景の設定中に X ディスプレイが閉じられました</translation>
    </message>
    <message>
        <source>the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing</source>
        <translation>ロック画面を設定できません: kwriteconfig6 も kwriteconfig5 もありません</translation>
    </message>
    <message>
        <source>the lock screen was not set: %1</source>
        <translation>ロック画面は設定されませんでした: %1</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0), through which GSettings is written, is not installed</source>
        <translation>GSettings の書き込みに使う GIO (libgio-2.0.so.0) がインストールされていません</translation>
    </message>
    <message>
        <source>no GSettings schemas are installed</source>
        <translation>GSettings のスキーマがインストールされていません</translation>
    </message>
    <message>
        <source>the settings schema %1 is not installed</source>
        <translation>設定スキーマ %1 がインストールされていません</translation>
    </message>
    <message>
        <source>the path %1 cannot be written as a file address</source>
        <translation>パス %1 をファイルのアドレスとして書けません</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper mode is &quot;none&quot; (profile &quot;%2&quot;), so no picture is shown: choose another mode in LXQt&apos;s Desktop Preferences (Background)</source>
        <translation>%1 の壁紙モードが「none」(プロファイル「%2」) のため、絵は表示されません: LXQt のデスクトップ設定 (背景) で別のモードを選んでください</translation>
    </message>
    <message>
        <source>the compositor sent no answer</source>
        <translation>コンポジターから応答がありません</translation>
    </message>
    <message>
        <source>the compositor refused the background: %1</source>
        <translation>コンポジターが背景を拒否しました: %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be passed safely to the compositor</source>
        <translation>パス %1 をコンポジターに安全に渡せません</translation>
    </message>
    <message>
        <source>no picture was given for any output</source>
        <translation>どの出力にも絵が指定されていません</translation>
    </message>
    <message>
        <source>the compositor announces no IPC socket (SWAYSOCK)</source>
        <translation>コンポジターが IPC ソケット (SWAYSOCK) を示していません</translation>
    </message>
</context>
<context>
    <name>tintwallctl</name>
    <message>
        <source>usage: tintwallctl COMMAND [ARGUMENTS]</source>
        <translation>使い方: tintwallctl コマンド [引数]</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>tintwallctl: unknown command &apos;%1&apos;</source>
        <translation>tintwallctl: 不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>Tintwall is not running.</source>
        <translation>Tintwall は実行されていません。</translation>
    </message>
    <message>
        <source>  (the running program shows its window, or hides it)</source>
        <translation>  (実行中のプログラムがウィンドウを表示、または隠します)</translation>
    </message>
    <message>
        <source>  (the running program composes the current picture again)</source>
        <translation>  (実行中のプログラムが現在の絵でもう一度作成します)</translation>
    </message>
    <message>
        <source>  (the running program shows a random picture)</source>
        <translation>  (実行中のプログラムがランダムな絵を表示します)</translation>
    </message>
    <message>
        <source>  (the running program shows the next picture)</source>
        <translation>  (実行中のプログラムが次の絵を表示します)</translation>
    </message>
    <message>
        <source>  (the running program shows the previous picture)</source>
        <translation>  (実行中のプログラムが前の絵を表示します)</translation>
    </message>
    <message>
        <source>  (the running program saves and ends)</source>
        <translation>  (実行中のプログラムが保存して終了します)</translation>
    </message>
    <message>
        <source>Draws a picture file stretched to a size, on white.
  FILE          a JPEG, an enhanced or a placeable Windows metafile
  --size WxH    the drawing&apos;s width and height in pixels, each 1 to 16384
  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format
  --verbose     says what the picture holds and what of it is drawn
</source>
        <translation>絵のファイルを指定の大きさに引き伸ばして白地に描きます。
  FILE          JPEG、拡張または配置可能な Windows メタファイル
  --size WxH    描画の幅と高さ (ピクセル、それぞれ 1～16384)
  --out FILE    書き込み先。.bmp、.png、.jpg、.jpeg で形式が決まります
  --verbose     絵の内容と、そのうち描かれるものを表示します
</translation>
    </message>
    <message>
        <source>--size needs WxH, such as 800x600, not &apos;%1&apos;</source>
        <translation>--size には 800x600 のような WxH が必要です。「%1」ではありません</translation>
    </message>
    <message>
        <source>--size must lie between 1x1 and 16384x16384, not %1</source>
        <translation>--size は 1x1 から 16384x16384 の範囲にしてください (%1 ではなく)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>one picture file only, not also &apos;%1&apos;</source>
        <translation>絵のファイルは 1 つだけです。「%1」は指定できません</translation>
    </message>
    <message>
        <source>give the picture FILE, --size WxH and --out FILE</source>
        <translation>絵の FILE、--size WxH、--out FILE を指定してください</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>tintwallctl: wallpaper not set (backend %1): %2</source>
        <translation>tintwallctl: 壁紙を設定できませんでした (バックエンド %1): %2</translation>
    </message>
    <message>
        <source>wallpaper set through %1</source>
        <translation>%1 で壁紙を設定しました</translation>
    </message>
    <message>
        <source>(no wallpaper command: the desktop&apos;s own backend is used)</source>
        <translation>(壁紙コマンドなし: デスクトップ自身のバックエンドを使います)</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 には数値が必要です。「%2」ではありません</translation>
    </message>
    <message>
        <source>%1 has the wrong form: &apos;%2&apos;</source>
        <translation>%1 の形式が正しくありません: 「%2」</translation>
    </message>
    <message>
        <source>--screen must lie between 1x1 and 16384x16384</source>
        <translation>--screen は 1x1 から 16384x16384 の範囲にしてください</translation>
    </message>
    <message>
        <source>--index counts from 0, not %1</source>
        <translation>--index は 0 から数えます (%1 ではなく)</translation>
    </message>
    <message>
        <source>%1 must lie between 0 and %2, not %3 (see tintwallctl compose --help)</source>
        <translation>%1 は 0 から %2 の範囲にしてください (%3 ではなく。tintwallctl compose --help を参照)</translation>
    </message>
    <message>
        <source>--pack needs --index N (from 0) and no --image</source>
        <translation>--pack には --index N (0 から) が必要で、--image は指定できません</translation>
    </message>
    <message>
        <source>--all-monitors takes every monitor&apos;s own size: no --screen or --workarea</source>
        <translation>--all-monitors は各モニター自身の大きさを使います。--screen と --workarea は指定できません</translation>
    </message>
    <message>
        <source>--all-monitors takes --out FILE or --install, not both</source>
        <translation>--all-monitors には --out FILE か --install のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>give --out FILE or --install</source>
        <translation>--out FILE か --install を指定してください</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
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
        <translation>Tintwall がアートパックをどう読むか (info と list は何も変更しません) と、パックの作り方。
  info FILE.zip...   各ファイルの判定、[Pack] セクション、表示順の絵 (compose --index と同じく
                     0 から番号付け)。パックでないファイルがあると終了ステータスは 1
  list [FOLDER]      フォルダー (省略時はパックフォルダー) のパックを「パック」ページと同じ順で、
                     アイコン番号 (0～9、プログラムの順のパックアイコン) と現在の絵 (0 から数える)
                     とともに表示。続いてスキップしたファイルとその理由
  --tsv              スクリプト向けのタブ区切りの行。タブ、改行、CR、バックスラッシュは
                     \t, \n, \r, \\ と書きます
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
        <translation>  make FOLDER|FILE...  指定した絵とフォルダー内の絵からアートパックを名前順に作ります。JPEG、EMF、
                     WMF はそのまま格納し、PNG、WebP、TIFF、BMP、GIF は JPEG に変換、その他の
                     ファイルは理由を示してスキップします。キャプションは絵のメタデータ、なければ
                     ファイル名 (「1889 - Title - Artist.png」)、それもなければファイル名が題名
    --name NAME      パックの名前 (既定: 最初のフォルダーの名前)
    --author NAME    作者を記していない絵に使うパックの作者 (既定: すべての絵に共通の作者)
    --icon N         パックのアイコン、0～9
    --out FILE.zip   パックの書き込み先 (既定: パックフォルダーにその名前で)
    --install        パックをパックフォルダーにもコピーする (--out がないときの既定)
    --replace        同じファイル名の既存のパックを置き換える
    --recursive      サブフォルダーの絵も含める
    --dry-run        各絵のエントリ名とキャプションを表示し、何も書き込まない
</translation>
    </message>
    <message>
        <source>Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.
</source>
        <translation>壁紙を 1 つ作成します: 絵を額装してキャプションを付け、画面用の背景に置きます。
</translation>
    </message>
    <message>
        <source>a picture file: JPEG, enhanced or placeable Windows metafile</source>
        <translation>絵のファイル: JPEG、拡張または配置可能な Windows メタファイル</translation>
    </message>
    <message>
        <source>an art pack: its picture --index N, or with --all-monitors and no --index
pictures drawn at random (see --all-monitors)</source>
        <translation>アートパック: その絵 --index N。--all-monitors を付けて --index を省くと
ランダムに選んだ絵 (--all-monitors を参照)</translation>
    </message>
    <message>
        <source>picture N of the pack, counted from 0 in the pack&apos;s order
(see tintwallctl pack info); its record gives the caption</source>
        <translation>パックの N 番目の絵 (パックの順で 0 から数える。tintwallctl pack info を
参照)。その記録がキャプションになります</translation>
    </message>
    <message>
        <source>the caption&apos;s title</source>
        <translation>キャプションの題名</translation>
    </message>
    <message>
        <source>the caption&apos;s year; a year of 0 is not shown</source>
        <translation>キャプションの年。0 年は表示されません</translation>
    </message>
    <message>
        <source>the caption&apos;s artist</source>
        <translation>キャプションの作者</translation>
    </message>
    <message>
        <source>the screen in pixels, each side 1 to 16384; without it the display&apos;s
size, or without a display the size of the last tintwall.bmp, else
1920x1080</source>
        <translation>画面のピクセル数 (各辺 1～16384)。省略時はディスプレイの大きさ、
ディスプレイがなければ最後の tintwall.bmp の大きさ、それもなければ
1920x1080</translation>
    </message>
    <message>
        <source>the part not covered by panels: left, top, right, bottom in pixels</source>
        <translation>パネルに覆われない部分: 左、上、右、下 (ピクセル)</translation>
    </message>
    <message>
        <source>where the picture goes: 0 centred, 1 bottom-right, 2 both by turns</source>
        <translation>絵の位置: 0 中央、1 右下、2 交互</translation>
    </message>
    <message>
        <source>the picture&apos;s size: 0 smaller, 1 optimal, 2 larger</source>
        <translation>絵の大きさ: 0 小さめ、1 最適、2 大きめ</translation>
    </message>
    <message>
        <source>the colours&apos; mood, the sum of 1 energetic, 2 neutral, 4 relaxing
(0 to 7; 0 counts as neutral)</source>
        <translation>色の雰囲気: 1 エネルギッシュ、2 ニュートラル、4 リラックスの合計
(0～7。0 はニュートラル扱い)</translation>
    </message>
    <message>
        <source>0 darker, 1 optimal, 2 brighter</source>
        <translation>0 暗め、1 最適、2 明るめ</translation>
    </message>
    <message>
        <source>0 softer, 1 optimal, 2 deeper, 3 fluctuating
(the last five default to the program&apos;s stored options)</source>
        <translation>0 控えめ、1 最適、2 濃いめ、3 変動
(最後の 5 つは省略時、プログラムに保存されたオプションに従います)</translation>
    </message>
    <message>
        <source>an exposition for every monitor at its own size and work area;
--out writes the canvas spanning them all, --install sets them as
the desktop takes them (per monitor, else spanned). With --pack and no
--index, every monitor gets a picture of the pack drawn at random, one
for all of them unless MonitorMode is 1 (each its own)</source>
        <translation>モニターごとに、その大きさと作業領域で壁紙を作ります。
--out はすべてにまたがるキャンバスを書き込み、--install はデスクトップの
受け付け方で設定します (モニターごと、またはまたがって)。--pack があり
--index がないと、各モニターにパックからランダムに選んだ絵を使います。
MonitorMode が 1 (それぞれ別の絵) でなければ全モニター共通です</translation>
    </message>
    <message>
        <source>a number from 0 that makes the random choices repeatable</source>
        <translation>ランダムな選択を再現できるようにする 0 以上の数</translation>
    </message>
    <message>
        <source>writes the exposition; .bmp, .png, .jpg or .jpeg names the format</source>
        <translation>壁紙を書き込みます。.bmp、.png、.jpg、.jpeg で形式が決まります</translation>
    </message>
    <message>
        <source>writes tintwall.bmp and sets it as a refresh does: the wallpaper, and
the lock screen too when AlsoLockScreen is on</source>
        <translation>tintwall.bmp を書き込み、更新と同じように設定します: 壁紙、そして
AlsoLockScreen がオンならロック画面にも</translation>
    </message>
    <message>
        <source>prints the palette and the placed rectangles (with --all-monitors
one block per monitor, after its line &quot;monitor N NAME L T R B&quot;)</source>
        <translation>パレットと配置した矩形を表示します (--all-monitors ではモニターごとに
&quot;monitor N NAME L T R B&quot; の行に続けて 1 ブロック)</translation>
    </message>
    <message>
        <source>an art pack</source>
        <translation>アートパックです</translation>
    </message>
    <message>
        <source>not a pack: the file cannot be read (error %1: %2)</source>
        <translation>パックではありません: ファイルを読み込めません (エラー %1: %2)</translation>
    </message>
    <message>
        <source>not a pack: no archive comment (or no readable zip directory)</source>
        <translation>パックではありません: アーカイブのコメントがありません (または読み取れる zip ディレクトリがありません)</translation>
    </message>
    <message>
        <source>not a pack: the archive has no entries</source>
        <translation>パックではありません: アーカイブにエントリーがありません</translation>
    </message>
    <message>
        <source>not a pack: no entry ends in .jpg, .wmf or .emf</source>
        <translation>パックではありません: .jpg、.wmf、.emf で終わるエントリーがありません</translation>
    </message>
    <message>
        <source>not a pack: the comment&apos;s section [Pack] has no Name</source>
        <translation>パックではありません: コメントの [Pack] セクションに Name がありません</translation>
    </message>
    <message>
        <source>  Pictures in display order: %1</source>
        <translation>  表示順の絵: %1</translation>
    </message>
    <message>
        <source>       entry %1
       caption %2</source>
        <translation>       エントリー %1
       キャプション %2</translation>
    </message>
    <message>
        <source>%1: not a pack: is a folder (tintwallctl pack list FOLDER lists its packs)</source>
        <translation>%1: パックではありません: フォルダーです (tintwallctl pack list FOLDER でその中のパックを一覧できます)</translation>
    </message>
    <message>
        <source>not named *.zip</source>
        <translation>名前が *.zip ではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>そのフォルダーはありません</translation>
    </message>
    <message>
        <source>is not a folder (for one pack file, use tintwallctl pack info FILE.zip)</source>
        <translation>フォルダーではありません (パックファイル 1 つには tintwallctl pack info FILE.zip を使います)</translation>
    </message>
    <message>
        <source>  [icon %1] %2 (%3): %4, current %5: %6</source>
        <translation>  [アイコン %1] %2 (%3): %4、現在 %5: %6</translation>
    </message>
    <message>
        <source>  skipped %1: %2</source>
        <translation>  スキップ %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>スキップ %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)</source>
        <translation>
            <numerusform>%n 個のパック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped</source>
        <translation>
            <numerusform>%n 個のファイルをスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n 枚の絵</numerusform>
        </translation>
    </message>
    <message>
        <source>--icon takes 0 to 9, not &apos;%1&apos;</source>
        <translation>--icon は 0 から 9 です。「%1」は使えません</translation>
    </message>
    <message>
        <source>no folder or picture given</source>
        <translation>フォルダーも絵も指定されていません</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3 (dry run, nothing written)</source>
        <translation>%1: パック「%2」、%3 (試行のみ、何も書き込んでいません)</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot; by %3, %4 (dry run, nothing written)</source>
        <translation>%1: %3 のパック「%2」、%4 (試行のみ、何も書き込んでいません)</translation>
    </message>
    <message>
        <source>      from %1 (converted to JPEG)
      caption %2</source>
        <translation>      元: %1 (JPEG に変換)
      キャプション %2</translation>
    </message>
    <message>
        <source>      from %1
      caption %2</source>
        <translation>      元: %1
      キャプション %2</translation>
    </message>
    <message>
        <source>no pack folder: the home folder is not known</source>
        <translation>パックフォルダーがありません: ホームフォルダーがわかりません</translation>
    </message>
    <message>
        <source>the pack folder %1 cannot be prepared</source>
        <translation>パックフォルダー %1 を準備できません</translation>
    </message>
    <message>
        <source>%1 exists (--replace replaces it)</source>
        <translation>%1 は既にあります (--replace で置き換えます)</translation>
    </message>
    <message>
        <source>cannot copy to %1: %2</source>
        <translation>%1 にコピーできません: %2</translation>
    </message>
    <message>
        <source>%1: pack &quot;%2&quot;, %3</source>
        <translation>%1: パック「%2」、%3</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>絵 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not an art pack (see tintwallctl pack info)</source>
        <translation>%1 はアートパックではありません (tintwallctl pack info を参照)</translation>
    </message>
    <message>
        <source>no display; composing for %1</source>
        <translation>ディスプレイがありません。%1 向けに構成します</translation>
    </message>
    <message>
        <source>%1 has %2, numbered from 0</source>
        <translation>%1 には %2があります (0 から番号付け)</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: %3</source>
        <translation>%2 の %1 を読み込めません: %3</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>エラー %1: %2</translation>
    </message>
    <message>
        <source>wrote %1; the desktop was not changed: %2</source>
        <translation>%1 に書き込みました。デスクトップは変更されていません: %2</translation>
    </message>
    <message>
        <source>the lock screen was not changed: %1</source>
        <translation>ロック画面は変更されていません: %1</translation>
    </message>
</context>
</TS>
