<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BreadcrumbsWidget</name>
    <message>
        <source>levelup</source>
        <translation>Livello superiore</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>Dimensione </translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data di creazione</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>subtitles</source>
        <translation>sottotitoli</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>Doc</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
</context>
<context>
    <name>KyAskDialog</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>KyDeviceDialog</name>
    <message>
        <source>选择设备</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KyFileAskDlg</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>KyImportDlg</name>
    <message>
        <source>Network not connected</source>
        <translation>Rete non connessa</translation>
    </message>
    <message>
        <source>The import was successful</source>
        <translation>Importazione riuscita</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>本地文件夹</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>拷贝至本地</source>
        <translation>Copia in locale</translation>
    </message>
</context>
<context>
    <name>KyLocalImportDlg</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>Connessione al server non riuscita</translation>
    </message>
</context>
<context>
    <name>KyPageControl</name>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>/%1Page</source>
        <translation>/%1 pag.</translation>
    </message>
</context>
<context>
    <name>KyPageFile</name>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>levelup</source>
        <translation>Livello superiore</translation>
    </message>
    <message>
        <source>Disc burning</source>
        <translation>Masterizzazione in corso</translation>
    </message>
    <message>
        <source>Please insert the disc</source>
        <translation>Inserire il disco</translation>
    </message>
    <message>
        <source>Disc space is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>The disc is read-only</source>
        <translation>Il disco è di sola lettura</translation>
    </message>
    <message>
        <source>Insufficient disc space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>Burning failed</source>
        <translation>Masterizzazione non riuscita</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>File locali</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>正在拷贝</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Svuota cestino</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>网络浏览器输入 http://本机IP地址 即可浏览本机文件</source>
        <translation>Inserire http://IP nel browser per sfogliare i file</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>Rename successful</source>
        <translation>Rinomina riuscita</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message>
        <source>Copy finished</source>
        <translation>Copia completata</translation>
    </message>
    <message>
        <source>Uploaded successfully</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>Current USB limit single file copies must not exceed 4GB</source>
        <translation>Con l'USB attuale un singolo file copiato non può superare 4 GB</translation>
    </message>
    <message>
        <source>USB drive out of space</source>
        <translation>Spazio insufficiente sull'unità USB</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>Seleziona la cartella di download</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>Il dispositivo non è associato, associalo</translation>
    </message>
    <message>
        <source>Start FTP upload</source>
        <translation>Avvio caricamento FTP</translation>
    </message>
    <message>
        <source>The large file is being verified</source>
        <translation>Verifica del file di grandi dimensioni in corso</translation>
    </message>
    <message>
        <source>Unplug USB</source>
        <translation>USB scollegata</translation>
    </message>
    <message>
        <source>USB inserted</source>
        <translation>USB inserita</translation>
    </message>
</context>
<context>
    <name>KyRecycleItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>Dimensione </translation>
    </message>
</context>
<context>
    <name>KyRenameDlg</name>
    <message>
        <source>文件夹名</source>
        <translation>Nome cartella</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate folder names</source>
        <translation>Nome cartella già esistente</translation>
    </message>
</context>
<context>
    <name>KyTransfer</name>
    <message>
        <source>waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Copia in corso</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>wait cancel</source>
        <translation>In attesa della fine dell'annullamento</translation>
    </message>
    <message>
        <source>Generate an image</source>
        <translation>Creazione dell'immagine</translation>
    </message>
    <message>
        <source>Burning Project</source>
        <translation>Masterizzazione del progetto</translation>
    </message>
    <message>
        <source>Writing Lead-In</source>
        <translation>Scrittura del lead-in</translation>
    </message>
    <message>
        <source>Writing Lead-Out</source>
        <translation>Scrittura del lead-out</translation>
    </message>
    <message>
        <source>Writing pregap</source>
        <translation>Scrittura del pregap</translation>
    </message>
    <message>
        <source>Closing track</source>
        <translation>Chiusura della traccia</translation>
    </message>
    <message>
        <source>Closing session</source>
        <translation>Chiusura della sessione</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>Burning completed</source>
        <translation>Masterizzazione completata</translation>
    </message>
</context>
<context>
    <name>KyUploadSelectedDlg</name>
    <message>
        <source>是否上传到平台</source>
        <translation>Caricare sulla piattaforma?</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sure to delete and move to Recycle Bin?</source>
        <translation>Eliminare e spostare nel cestino?</translation>
    </message>
    <message>
        <source>Files are saved and automatically deleted after [number] days</source>
        <translation>I file vengono eliminati automaticamente dopo [number] giorni</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Empty recycle bin? This action cannot be undone</source>
        <translation>Svuotare il cestino? L'operazione non può essere annullata</translation>
    </message>
    <message>
        <source>Permanently delete?</source>
        <translation>Eliminare definitivamente?</translation>
    </message>
    <message>
        <source>Duplicate folders renamed automatically</source>
        <translation>Le cartelle duplicate verranno rinominate</translation>
    </message>
    <message>
        <source>Deletion Time</source>
        <translation>Data di eliminazione</translation>
    </message>
</context>
</TS>