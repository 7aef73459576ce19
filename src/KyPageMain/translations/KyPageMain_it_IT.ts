<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>InfoListView</name>
    <message>
        <source>empty</source>
        <translation>Nessun contenuto</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>over</source>
        <translation>Terminate</translation>
    </message>
    <message>
        <source>live</source>
        <translation>diretta</translation>
    </message>
    <message>
        <source>vk</source>
        <translation>Microlezione</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Interact</source>
        <translation>Interattiva</translation>
    </message>
    <message>
        <source>roomid</source>
        <translation>ID aula</translation>
    </message>
    <message>
        <source>speaker-p</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>start interacting</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>Non iniziata</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>terminata</translation>
    </message>
    <message>
        <source>speakerYJ</source>
        <translation>Relat.</translation>
    </message>
    <message>
        <source>listenerYJ</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>school</source>
        <translation>Scuola</translation>
    </message>
</context>
<context>
    <name>KyAIChartWidget</name>
    <message>
        <source>PersonCount</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>BackBody</source>
        <translation>Girati</translation>
    </message>
    <message>
        <source>BandDown</source>
        <translation>Sul banco</translation>
    </message>
    <message>
        <source>HandRaise</source>
        <translation>Mani alzate</translation>
    </message>
    <message>
        <source>HeadDown</source>
        <translation>Testa bassa</translation>
    </message>
    <message>
        <source>HeadTurn</source>
        <translation>Testa girata</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>In piedi</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>Analisi del comportamento</translation>
    </message>
    <message>
        <source>实时字幕</source>
        <translation>Sottotitoli in diretta</translation>
    </message>
    <message>
        <source>语速: </source>
        <translation>Velocità: </translation>
    </message>
    <message>
        <source>  平均语速:</source>
        <translation>  Media:</translation>
    </message>
    <message>
        <source>高频词</source>
        <translation>Parole frequenti</translation>
    </message>
    <message>
        <source>person</source>
        <translation> pers.</translation>
    </message>
    <message>
        <source>teacher</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>student</source>
        <translation>Studente</translation>
    </message>
</context>
<context>
    <name>KyLoginDlg</name>
    <message>
        <source>Password cannot be empty</source>
        <translation>La password non può essere vuota</translation>
    </message>
    <message>
        <source>The account number or login password is incorrect</source>
        <translation>Account o password errati</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Account non valido</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>请用 微信 扫码登录</source>
        <translation>Accedi con WeChat</translation>
    </message>
    <message>
        <source>未绑定平台快去绑定吧!</source>
        <translation>Collega prima un account</translation>
    </message>
    <message>
        <source>扫码登录</source>
        <translation>Accedi con QR</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Inserisci l'account</translation>
    </message>
</context>
<context>
    <name>KyMainWidget</name>
    <message>
        <source>Classroom Control</source>
        <translation>Controllo aula</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>Teacher close-up</source>
        <translation>Primo piano docente</translation>
    </message>
    <message>
        <source>Teacher Panorama</source>
        <translation>Panoramica docente</translation>
    </message>
    <message>
        <source>Student close-up</source>
        <translation>Primo piano studente</translation>
    </message>
    <message>
        <source>Student Panorama</source>
        <translation>Panoramica studenti</translation>
    </message>
    <message>
        <source>PC frames</source>
        <translation>Schermo PC</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Teach close-up</source>
        <translation>Primo piano docente</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>This feature is currently not available</source>
        <translation>Funzione non disponibile</translation>
    </message>
</context>
<context>
    <name>KyPageMain</name>
    <message>
        <source>setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>network detection</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Reboot Recorde</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Shutdown Recorde</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Classroom Control</source>
        <translation>Controllo aula</translation>
    </message>
    <message>
        <source>rec/live</source>
        <translation>Reg./Diretta</translation>
    </message>
    <message>
        <source>virtual microcourse</source>
        <translation>Corso virtuale</translation>
    </message>
    <message>
        <source>remote interaction</source>
        <translation>Interattiva</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>File</translation>
    </message>
    <message>
        <source>network authentication</source>
        <translation>Autenticazione rete</translation>
    </message>
    <message>
        <source>main page</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Permanent class</source>
        <translation>Corso fisso</translation>
    </message>
    <message>
        <source>人数：0人</source>
        <translation>Persone: 0</translation>
    </message>
    <message>
        <source>举手：0人</source>
        <translation>Mani alzate: 0</translation>
    </message>
    <message>
        <source>站立：0人</source>
        <translation>In piedi: 0</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>优盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>磁盘使用率</source>
        <translation>Uso disco</translation>
    </message>
    <message>
        <source>电池电量</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Cablata</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>（无教室信息）</source>
        <translation>(Nessuna aula)</translation>
    </message>
    <message>
        <source>永久课</source>
        <translation>Corsi fissi</translation>
    </message>
    <message>
        <source>今日预约</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>person</source>
        <translation> pers.</translation>
    </message>
    <message>
        <source>person count</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>hands up</source>
        <translation>Mani alzate</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>In piedi</translation>
    </message>
</context>
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>L'indirizzo IP non può essere vuoto</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>L'indirizzo IP non è corretto</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>Indirizzo IP del dispositivo</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Entra nel dispositivo</translation>
    </message>
    <message>
        <source>online</source>
        <translation>in linea</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Entra</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>Torna al controllo</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>Passare alla nuova versione del controllo centrale?</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>La versione del registratore è troppo vecchia, aggiornala.</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>Aggiornare il controllo centrale dalla chiavetta USB?</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>Il dispositivo esiste già</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>Controllo registrazione aula</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>Aula /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Elenco</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Behavioral analysis has been turned off</source>
        <translation>Analisi del comportamento disattivata</translation>
    </message>
    <message>
        <source>Video source is not enabled</source>
        <translation>Sorgente video non attiva</translation>
    </message>
    <message>
        <source>No video feed</source>
        <translation>Nessun segnale video</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>device is not bound</source>
        <translation>dispositivo non associato</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>errore di rete</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>errore del servizio</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>download non riuscito</translation>
    </message>
    <message>
        <source>file is corrupted</source>
        <translation>file danneggiato</translation>
    </message>
    <message>
        <source>verification failed</source>
        <translation>verifica non riuscita</translation>
    </message>
    <message>
        <source>type does not match</source>
        <translation>tipo non corrispondente</translation>
    </message>
    <message>
        <source>no updates available</source>
        <translation>nessun aggiornamento</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Import successful. It will restart automatically</source>
        <translation>Importazione riuscita, riavvio automatico</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>The device is disabled and cannot start live streaming and recording</source>
        <translation>Dispositivo disattivato: diretta e registrazione non disponibili</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update package detected</source>
        <translation>Nessun pacchetto di aggiornamento</translation>
    </message>
    <message>
        <source>Update detected</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Device update (don't power down, reboot automatically)</source>
        <translation>Aggiornamento (non spegnere, riavvio automatico)</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Versione più recente</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>Aggiornamento riuscito, riavvio imminente</translation>
    </message>
    <message>
        <source>Remote Restart</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Countdown ends auto restart</source>
        <translation>Riavvio automatico al termine</translation>
    </message>
    <message>
        <source>Countdown ends auto shutdown</source>
        <translation>Spegnimento automatico al termine</translation>
    </message>
    <message>
        <source>Cancel restart</source>
        <translation>Annulla riavvio</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Annulla spegnimento</translation>
    </message>
    <message>
        <source>The device is enabled normally</source>
        <translation>Dispositivo riattivato</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Riavviare?</translation>
    </message>
    <message>
        <source>Confirm shutdown</source>
        <translation>Spegnere?</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Uscire dall'account?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>login success</source>
        <translation>accesso riuscito</translation>
    </message>
    <message>
        <source>login failure</source>
        <translation>accesso non riuscito</translation>
    </message>
    <message>
        <source>Export log (do not unplug USB)</source>
        <translation>Esportazione del registro (non scollegare l'USB)</translation>
    </message>
</context>
</TS>