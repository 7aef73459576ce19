<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyAActivitySetting</name>
    <message>
        <source>Switching protocols requires a reboot of the device, is it a reboot?</source>
        <translation>Il cambio di protocollo richiede il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主讲设置</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>听讲设置</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Porta di ascolto</translation>
    </message>
    <message>
        <source>呼叫速率</source>
        <translation>Velocità di chiamata</translation>
    </message>
    <message>
        <source>启动注册</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>自动接听</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <source>H323设置</source>
        <translation>Impostazioni H323</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示名字</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Porta del server</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>传输协议</source>
        <translation>Protocollo di trasporto</translation>
    </message>
    <message>
        <source>SIP注册</source>
        <translation>Registrazione SIP</translation>
    </message>
    <message>
        <source>代理服务器</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>验证名</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>协议选择</source>
        <translation>Scelta del protocollo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KyAISetting</name>
    <message>
        <source>AI分析模式一</source>
        <translation>Analisi AI modalità I</translation>
    </message>
    <message>
        <source>AI分析模式二</source>
        <translation>Analisi AI modalità II</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>Analisi del comportamento</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>相机位置</source>
        <translation>Posizione camera</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>Panoramica docente</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>Panoramica studenti</translation>
    </message>
    <message>
        <source>学生全景1</source>
        <translation>Panoramica studenti 1</translation>
    </message>
    <message>
        <source>学生全景2</source>
        <translation>Panoramica studenti 2</translation>
    </message>
    <message>
        <source>识别方式</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>本地离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>实时在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>角色区分</source>
        <translation>Distinzione dei ruoli</translation>
    </message>
    <message>
        <source>数据展示</source>
        <translation>Visualizzazione dati</translation>
    </message>
    <message>
        <source>举手、趴桌、站立等数量展示</source>
        <translation>Conteggio di mani alzate, teste sul banco, persone in piedi</translation>
    </message>
    <message>
        <source>自动下载</source>
        <translation>Download automatico</translation>
    </message>
    <message>
        <source>生成类别</source>
        <translation>Tipo di report</translation>
    </message>
    <message>
        <source>直播报告</source>
        <translation>Report della diretta</translation>
    </message>
    <message>
        <source>录制报告</source>
        <translation>Report della registrazione</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message>
        <source>首页数据展示</source>
        <translation>Dati nella pagina iniziale</translation>
    </message>
    <message>
        <source>报告生成</source>
        <translation>Generazione report</translation>
    </message>
    <message>
        <source>结束后自动生成并下载AI分析报告到本地文件管理</source>
        <translation>Al termine, il report di analisi AI viene generato e scaricato nella gestione file locale</translation>
    </message>
    <message>
        <source>（请结束后2分钟，到对应文件夹内查看下载报告）</source>
        <translation>(Controllare il report scaricato nella cartella dopo 2 minuti)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KyAddDlg</name>
    <message>
        <source>VISCA</source>
        <translation>VISCA</translation>
    </message>
    <message>
        <source>CAVISCA</source>
        <translation>CAVISCA</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>Nuovo dispositivo</translation>
    </message>
    <message>
        <source>码流地址</source>
        <translation>Indirizzo del flusso</translation>
    </message>
    <message>
        <source>请输入码流地址</source>
        <translation>Inserire l'indirizzo del flusso</translation>
    </message>
    <message>
        <source>码流地址不可为空</source>
        <translation>L'indirizzo del flusso non può essere vuoto</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Inserire un account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>端口编号</source>
        <translation>Numero di porta</translation>
    </message>
    <message>
        <source>请输入端口编号</source>
        <translation>Inserire il numero di porta</translation>
    </message>
    <message>
        <source>端口协议</source>
        <translation>Protocollo della porta</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyAdvancePasswd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>KyAudioSetting2</name>
    <message>
        <source>无线圆盘麦</source>
        <translation>Microfono circolare wireless</translation>
    </message>
    <message>
        <source>无线麦克风</source>
        <translation>Microfono wireless</translation>
    </message>
    <message>
        <source>回音消除</source>
        <translation>AEC</translation>
    </message>
    <message>
        <source>扩音</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <source>内置扬声器</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>输入设置</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Sorgente di ingresso</translation>
    </message>
    <message>
        <source>输入降噪</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Volume di ingresso</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>绿色范围内效果最佳</source>
        <translation>Risultato migliore nella fascia verde</translation>
    </message>
    <message>
        <source>输出设置</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>输出源</source>
        <translation>Sorgente di uscita</translation>
    </message>
    <message>
        <source>输出音量</source>
        <translation>Volume di uscita</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>stop detect</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>start detect</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>KyAudioSoundWaveWgt</name>
    <message>
        <source>Scope of proposal</source>
        <translation>Intervallo consigliato</translation>
    </message>
</context>
<context>
    <name>KyAutoFullSetting</name>
    <message>
        <source>Permanently</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>超时后切换到</source>
        <translation>poi passa a</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Longest retention time</source>
        <translation>Permanenza massima su </translation>
    </message>
    <message>
        <source>The time is at least 5 seconds</source>
        <translation>Il tempo minimo è di 5 secondi</translation>
    </message>
    <message>
        <source>(至少5秒)</source>
        <translation>(almeno 5 s)</translation>
    </message>
</context>
<context>
    <name>KyBaseLiveRecSetting</name>
    <message>
        <source>The push stream uses the live main codestream parameters</source>
        <translation>Lo stream usa i parametri principali della diretta</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量</source>
        <translation>Se il video rallenta con piattaforma e stream di terze parti attivi, riduci il numero di stream</translation>
    </message>
    <message>
        <source>平台直播</source>
        <translation>Diretta sulla piattaforma</translation>
    </message>
    <message>
        <source>开机自动开始</source>
        <translation>Avvio automatico all'accensione</translation>
    </message>
    <message>
        <source>输入流地址</source>
        <translation>Indirizzo dello stream</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>单文件时长</source>
        <translation>Durata di un file</translation>
    </message>
    <message>
        <source>循环录制</source>
        <translation>Registrazione ciclica</translation>
    </message>
    <message>
        <source>录制到U盘</source>
        <translation>Salva su USB</translation>
    </message>
    <message>
        <source>第三方推流</source>
        <translation>Stream di terze parti</translation>
    </message>
</context>
<context>
    <name>KyBaseSetting</name>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>时间校准</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>回收站自动清理</source>
        <translation>Svuota il cestino dopo</translation>
    </message>
    <message>
        <source>天前的视频</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>内存使用率：</source>
        <translation>Uso RAM</translation>
    </message>
    <message>
        <source>CPU使用率：</source>
        <translation>Uso CPU</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>字体滚动</source>
        <translation>Scorrimento testo</translation>
    </message>
    <message>
        <source>系统时区</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>系统时间</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>磁盘空间</source>
        <translation>Spazio su disco</translation>
    </message>
    <message>
        <source>运行内存：</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>设备编号：</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>录播系统：</source>
        <translation>Sistema di registrazione:</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>板载传感器1温度</source>
        <translation>Temp. sensore interno 1</translation>
    </message>
    <message>
        <source>板载传感器2温度</source>
        <translation>Temp. sensore interno 2</translation>
    </message>
    <message>
        <source>板载传感器3温度</source>
        <translation>Temp. sensore interno 3</translation>
    </message>
    <message>
        <source>板载传感器4温度</source>
        <translation>Temp. sensore interno 4</translation>
    </message>
    <message>
        <source>CPU温度</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>电池温度</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Time sync failure</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message>
        <source>Time syncing</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Time sync successful</source>
        <translation>Ora sincronizzata</translation>
    </message>
</context>
<context>
    <name>KyBindSetting</name>
    <message>
        <source>checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Platform address error please check</source>
        <translation>Indirizzo della piattaforma errato, controllare</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>Dispositivo non associato, associarlo</translation>
    </message>
    <message>
        <source>please select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>The school code does not exist</source>
        <translation>Codice scuola inesistente</translation>
    </message>
    <message>
        <source>bind succeed</source>
        <translation>Associato</translation>
    </message>
    <message>
        <source>unbind succeed</source>
        <translation>Associazione rimossa</translation>
    </message>
    <message>
        <source>Unbinding failed</source>
        <translation>Rimozione dell'associazione non riuscita</translation>
    </message>
    <message>
        <source>The account has been logged in, please log out first and then unbind it</source>
        <translation>Un account ha effettuato l'accesso: esci prima di rimuovere l'associazione</translation>
    </message>
    <message>
        <source>Determine the detaching equipment</source>
        <translation>Rimuovere l'associazione del dispositivo?</translation>
    </message>
    <message>
        <source>Use cautiously for unbinding due to server address changes</source>
        <translation>Solo per rimuovere l'associazione dopo un cambio di server; usare con cautela</translation>
    </message>
    <message>
        <source>学校：</source>
        <translation>Scuola:</translation>
    </message>
    <message>
        <source>教学楼：</source>
        <translation>Edificio:</translation>
    </message>
    <message>
        <source>楼层：</source>
        <translation>Piano:</translation>
    </message>
    <message>
        <source>教室：</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>例</source>
        <translation>es.</translation>
    </message>
    <message>
        <source>6位学校码</source>
        <translation>Codice scuola di 6 caratteri</translation>
    </message>
    <message>
        <source>学校码：</source>
        <translation>Codice scuola</translation>
    </message>
    <message>
        <source>学校码无效</source>
        <translation>Codice scuola non valido</translation>
    </message>
    <message>
        <source>请选择教学楼</source>
        <translation>Seleziona un edificio</translation>
    </message>
    <message>
        <source>请选择楼层</source>
        <translation>Seleziona un piano</translation>
    </message>
    <message>
        <source>请选择教室</source>
        <translation>Seleziona un'aula</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>平台地址：</source>
        <translation>Indirizzo piattaforma:</translation>
    </message>
    <message>
        <source>平台地址无效</source>
        <translation>Indirizzo piattaforma non valido</translation>
    </message>
    <message>
        <source>强制解绑</source>
        <translation>Rimozione forzata</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Rimuovi associazione</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KyCameraSearchDlg</name>
    <message>
        <source>发现</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Indirizzo del flusso</translation>
    </message>
    <message>
        <source>是否添加</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Non aggiunto</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No free address in this network</source>
        <translation>Nessun indirizzo libero in questa rete</translation>
    </message>
    <message>
        <source>Camera initialized. Rebooting.</source>
        <translation>Telecamera inizializzata. Riavvio in corso.</translation>
    </message>
</context>
<context>
    <name>KyChannelEditDlg</name>
    <message>
        <source>修改通道名称</source>
        <translation>Modifica il nome del canale</translation>
    </message>
    <message>
        <source>通道名称不能多于4个字符</source>
        <translation>Il nome del canale non può superare 4 caratteri</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name cannot be empty</source>
        <translation>Il nome non può essere vuoto</translation>
    </message>
    <message>
        <source>The name already exists</source>
        <translation>Il nome esiste già</translation>
    </message>
</context>
<context>
    <name>KyDirectMeeting</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>视频画面</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>预置位</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>No one speaks</source>
        <translation>Nessuno parla</translation>
    </message>
    <message>
        <source>Direct switch</source>
        <translation>Commutazione diretta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Preset </translation>
    </message>
</context>
<context>
    <name>KyDirectSetting</name>
    <message>
        <source>自动轮巡</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>会议模式</source>
        <translation>Modalità riunione</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>KyFileSetting</name>
    <message>
        <source>The address cannot be empty</source>
        <translation>L'indirizzo non può essere vuoto</translation>
    </message>
    <message>
        <source>The FTP information is incorrect</source>
        <translation>Le informazioni FTP non sono corrette</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>平台类型</source>
        <translation>Tipo di piattaforma</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>平台地址</source>
        <translation>Indirizzo piattaforma</translation>
    </message>
    <message>
        <source>例:192.168.1.100</source>
        <translation>Esempio: 192.168.1.100</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Inserisci il nome utente</translation>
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
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>请输入端口</source>
        <translation>Inserisci la porta</translation>
    </message>
    <message>
        <source>上传目录</source>
        <translation>Cartella di caricamento</translation>
    </message>
    <message>
        <source>自动新建目录，请输入目录名称</source>
        <translation>Cartella creata automaticamente, inserisci il nome</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>Attivo/Disattivo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KyIPConfig</name>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maschera di sottorete</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>硬件地址</source>
        <translation>Indirizzo hardware</translation>
    </message>
    <message>
        <source>IPV6链路地址</source>
        <translation>IPv6 link-local</translation>
    </message>
    <message>
        <source>IPV6公网地址</source>
        <translation>IPv6 pubblico</translation>
    </message>
</context>
<context>
    <name>KyLanguageChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>切换语言需要重新启动录播主机</source>
        <translation>Il cambio di lingua richiede il riavvio dell'apparecchio</translation>
    </message>
    <message>
        <source>确定切换吗？</source>
        <translation>Cambiare lingua?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyLiveRecordSetting</name>
    <message>
        <source>record bitrate 1000-40000,live bitrate 500-6000</source>
        <translation>Bitrate registrazione 1000-40000, bitrate diretta 500-6000</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>编码格式</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>关键帧间隔</source>
        <translation>Intervallo fotogrammi chiave</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>资源录制设置</source>
        <translation>Registrazione delle sorgenti</translation>
    </message>
    <message>
        <source>自动编码</source>
        <translation>Codifica automatica</translation>
    </message>
    <message>
        <source>录制参数设置后，应用到所有通道</source>
        <translation>Le impostazioni valgono per tutti i canali</translation>
    </message>
    <message>
        <source>平台直播-主码流</source>
        <translation>Diretta - flusso principale</translation>
    </message>
    <message>
        <source>平台直播-子码流</source>
        <translation>Diretta - flusso secondario</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>Diretta pubblica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KyManageCamerasDlg</name>
    <message>
        <source>管理摄像头</source>
        <translation>Gestione telecamere</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Indirizzo del flusso</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>PTZ attivo</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Rileva dispositivi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>Nuovo dispositivo</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>false</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be edited</source>
        <translation>Il dispositivo è in uso e non può essere modificato</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be delete</source>
        <translation>Il dispositivo è in uso e non può essere eliminato</translation>
    </message>
    <message>
        <source>Whether to remove this device?</source>
        <translation>Rimuovere questo dispositivo?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyNetworkSetting</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>outer net</source>
        <translation>Rete esterna</translation>
    </message>
    <message>
        <source>inner net</source>
        <translation>Rete interna</translation>
    </message>
</context>
<context>
    <name>KyOtherSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>Analisi AI</translation>
    </message>
    <message>
        <source>文件上传</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>智能笔</source>
        <translation>Penna smart</translation>
    </message>
</context>
<context>
    <name>KyPageSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>    返回</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>直播/录制</source>
        <translation>Diretta/Reg</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频设置</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>Regia</translation>
    </message>
    <message>
        <source>录制/直播</source>
        <translation>Reg/Diretta</translation>
    </message>
    <message>
        <source>远程互动</source>
        <translation>Collaborazione remota</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>KyPageZoneWidget</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyRestoreDefaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>格式化磁盘</source>
        <translation>Formatta il disco</translation>
    </message>
    <message>
        <source>解绑设备</source>
        <translation>Rimuovi associazione del dispositivo</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>清空所有用户设置，请谨慎操作</source>
        <translation>Tutte le impostazioni utente verranno cancellate. Procedere con cautela</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
</context>
<context>
    <name>KySourceLoop</name>
    <message>
        <source>教师全景</source>
        <translation>Panoramica docente</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>有效时间 1-360 秒</source>
        <translation>Tempo valido 1-360 secondi</translation>
    </message>
    <message>
        <source>保留时间</source>
        <translation>Permanenza</translation>
    </message>
    <message>
        <source>开启后不轮巡并根据灵敏度设置自动切换</source>
        <translation>Quando è attivo non c'è rotazione: si passa automaticamente secondo la sensibilità</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>automatic switching</source>
        <translation>: commutazione automatica</translation>
    </message>
    <message>
        <source>Please check the time setting as it is out of range</source>
        <translation>Controllare il tempo: è fuori intervallo</translation>
    </message>
    <message>
        <source>PPT自动切换</source>
        <translation>Cambio automatico PPT</translation>
    </message>
</context>
<context>
    <name>KySwitchCHDlg</name>
    <message>
        <source>切换设备</source>
        <translation>Cambia dispositivo</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>Nuovo dispositivo</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Indirizzo del flusso</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>PTZ attivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>false</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>KySysSetting</name>
    <message>
        <source>never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Auto Sleep</source>
        <translation>Sospensione automatica</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Please bind and then check for updates</source>
        <translation>Associa il dispositivo prima di cercare aggiornamenti</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>local update</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>online update</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source>USB not detected</source>
        <translation>USB non rilevata</translation>
    </message>
    <message>
        <source>Whether it is formatted or not?</source>
        <translation>Formattare il disco rigido?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>Start formatting</source>
        <translation>Formattazione avviata</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Formatting complete</source>
        <translation>Formattazione completata</translation>
    </message>
    <message>
        <source>Formatting now</source>
        <translation>Formattazione in corso</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>Nessun disco rigido trovato</translation>
    </message>
    <message>
        <source>Disk cannot be uninstalled</source>
        <translation>Impossibile smontare il disco</translation>
    </message>
    <message>
        <source>Recording now</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>No proper zoning</source>
        <translation>Nessuna partizione adatta</translation>
    </message>
    <message>
        <source>Check failed, try again later</source>
        <translation>Verifica non riuscita, riprova più tardi</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Ripristino delle impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>自动息屏</source>
        <translation>Spegnimento automatico dello schermo</translation>
    </message>
    <message>
        <source>通电自动开机</source>
        <translation>Accensione automatica all'alimentazione</translation>
    </message>
    <message>
        <source>远程开机</source>
        <translation>Accensione remota</translation>
    </message>
    <message>
        <source>允许USB拷贝</source>
        <translation>Consenti la copia su USB</translation>
    </message>
    <message>
        <source>磁盘</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>格式化</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>在线更新</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source>本地更新</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
</context>
<context>
    <name>KyVideoChannel</name>
    <message>
        <source>Channel One</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel Two</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel Three</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel Four</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel Five</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel Six</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>关</source>
        <translation>No</translation>
    </message>
    <message>
        <source>通道一</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Indirizzo dispositivo</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>KyVideoSettingWidget</name>
    <message>
        <source>视频通道</source>
        <translation>Canali video</translation>
    </message>
    <message>
        <source>管理摄像头</source>
        <translation>Gestione telecamere</translation>
    </message>
    <message>
        <source>POE供电</source>
        <translation>Alimentazione PoE</translation>
    </message>
    <message>
        <source>跟踪机IP</source>
        <translation>IP di tracciamento</translation>
    </message>
    <message>
        <source>HDMI-OUT1输出</source>
        <translation>HDMI-OUT1</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Sorgente video</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>Immagine composta</translation>
    </message>
    <message>
        <source>HDBaseT Powered</source>
        <translation>Alimentazione HDBaseT</translation>
    </message>
</context>
<context>
    <name>KyViverSettingWidget</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Device address</source>
        <translation>Indirizzo del dispositivo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maschera di sottorete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <source>Set on this computer's own network settings</source>
        <translation>Si imposta nelle impostazioni di rete di questo computer</translation>
    </message>
    <message>
        <source>Reading the network settings</source>
        <translation>Lettura delle impostazioni di rete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save successed</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Save failed, ip address collision:</source>
        <translation>Salvataggio non riuscito, indirizzo IP duplicato</translation>
    </message>
    <message>
        <source>min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Infinite time</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom single file duration</source>
        <translation>Durata personalizzata di un file</translation>
    </message>
    <message>
        <source>Automatically record to another file after exceeded</source>
        <translation>Oltre la durata la registrazione prosegue in un nuovo file</translation>
    </message>
    <message>
        <source>The file loops through the recording</source>
        <translation>Registrazione ciclica dei file</translation>
    </message>
    <message>
        <source>Record the file to both local and USB drive simultaneously</source>
        <translation>Registra sia sull'apparecchio sia su USB</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>SouthKorea</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>config error</source>
        <translation>configurazione errata</translation>
    </message>
    <message>
        <source>Behavioral analysis video sources cannot be the same</source>
        <translation>Le sorgenti video dell'analisi non possono coincidere</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>veryhigh</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>pairing</source>
        <translation>abbinamento…</translation>
    </message>
    <message>
        <source>Pairing failure</source>
        <translation>Abbinamento non riuscito</translation>
    </message>
    <message>
        <source>Pairing successful</source>
        <translation>Abbinamento riuscito</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <source>Public Network Server(basic)</source>
        <translation>Server pubblico (base)</translation>
    </message>
    <message>
        <source>Public Network Server(higher)</source>
        <translation>Server pubblico (avanzato)</translation>
    </message>
    <message>
        <source>Overseas Public Network Server</source>
        <translation>Server pubblico estero</translation>
    </message>
    <message>
        <source>Public Network Server</source>
        <translation>Server pubblico</translation>
    </message>
    <message>
        <source>Private Network Server</source>
        <translation>Server privato</translation>
    </message>
    <message>
        <source>Platform service exception</source>
        <translation>Errore del servizio della piattaforma</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>Non riuscito: il dispositivo è già associato a un'aula</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>Non riuscito: il server ha raggiunto la capacità massima</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Composite screen recording configuration</source>
        <translation>Registrazione dell'immagine composta</translation>
    </message>
    <message>
        <source>Six resource screen recording settings</source>
        <translation>Registrazione delle sei sorgenti</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>ShortCutWidget</name>
    <message>
        <source>ShortCut Stop</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ShortCut Start</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>开始/停止录制</source>
        <translation>Avvia/ferma registrazione</translation>
    </message>
    <message>
        <source>暂停/恢复录制</source>
        <translation>Pausa/riprendi registrazione</translation>
    </message>
    <message>
        <source>显示/隐藏人像</source>
        <translation>Mostra/nascondi ritratto</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>上一个视频源</source>
        <translation>Sorgente video precedente</translation>
    </message>
    <message>
        <source>下一个视频源</source>
        <translation>Sorgente video successiva</translation>
    </message>
    <message>
        <source>绿幕IP</source>
        <translation>IP green screen</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
</context>
</TS>