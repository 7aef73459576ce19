<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCamCtrlPopup</name>
    <message>
        <source>摄像机遥控器</source>
        <translation>Telecomando videocamera</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>模式设置</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>室内模式</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>背光模式</source>
        <translation>Controluce</translation>
    </message>
    <message>
        <source>室外模式</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>大屏模式</source>
        <translation>Grande schermo</translation>
    </message>
    <message>
        <source>背光模式：适用于较强背景光场景，例如教室内使用大屏</source>
        <translation>Controluce: per forte luce di sfondo, ad esempio un grande schermo in aula.</translation>
    </message>
    <message>
        <source>大屏模式：适用于超亮背景光场景，例如报告厅带LED屏幕</source>
        <translation>Grande schermo: per sfondi molto luminosi, ad esempio aule magne con schermi LED</translation>
    </message>
    <message>
        <source>优先有线网络</source>
        <translation>Preferisci rete cablata</translation>
    </message>
</context>
<context>
    <name>KyCameraPane</name>
    <message>
        <source>semi-auto model</source>
        <translation>Modalità semiautomatica</translation>
    </message>
    <message>
        <source>fully automatic mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>教师特写</source>
        <translation>Primo piano ins.</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>Panoramica ins.</translation>
    </message>
    <message>
        <source>学生特写</source>
        <translation>Primo piano stud.</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>Panoramica stud.</translation>
    </message>
    <message>
        <source>电脑画面</source>
        <translation>Schermo PC</translation>
    </message>
    <message>
        <source>板书画面</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>设置预置位</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>调用预置位</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>当前摄像头无云台控制</source>
        <translation>Questa videocamera non ha controllo PTZ</translation>
    </message>
</context>
<context>
    <name>KyCreateLiveDialog</name>
    <message>
        <source>直播类型</source>
        <translation>Tipo di diretta</translation>
    </message>
    <message>
        <source>直播活动</source>
        <translation>Evento live</translation>
    </message>
    <message>
        <source>直播教研</source>
        <translation>Ricerca didattica live</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>起始时间</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>活动地点</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>活动简介</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>年级</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>学科</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>Diretta pubblica</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>公网可支持大规模直播活动</source>
        <translation>La rete pubblica regge dirette di grandi dimensioni</translation>
    </message>
    <message>
        <source>是否可见</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>公开</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>不公开</source>
        <translation>Privata</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Con password</translation>
    </message>
    <message>
        <source>创建直播</source>
        <translation>Crea diretta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>直播活动名称</source>
        <translation>Nome della diretta</translation>
    </message>
    <message>
        <source>请输入活动地点</source>
        <translation>Inserisci il luogo</translation>
    </message>
    <message>
        <source>请输入活动简介</source>
        <translation>Inserisci una descrizione</translation>
    </message>
    <message>
        <source>请选择年级</source>
        <translation>Scegli la classe</translation>
    </message>
    <message>
        <source>请选择学科</source>
        <translation>Scegli la materia</translation>
    </message>
    <message>
        <source> 密码仅支持6位数字</source>
        <translation> Solo sei cifre</translation>
    </message>
</context>
<context>
    <name>KyLiveInfoTopWidget</name>
    <message>
        <source>标题：</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>主讲老师：</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Orario:</translation>
    </message>
</context>
<context>
    <name>KyLiveRemoteEntry</name>
    <message>
        <source>Courses</source>
        <translation>Corsi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>KyLiveStudioPage</name>
    <message>
        <source>Sources cannot be placed in this layout</source>
        <translation>In questo layout non si possono posare sorgenti</translation>
    </message>
    <message>
        <source>live list</source>
        <translation>Elenco dirette</translation>
    </message>
    <message>
        <source>Creating the live failed</source>
        <translation>Creazione della diretta non riuscita</translation>
    </message>
    <message>
        <source>live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>The live has no push address</source>
        <translation>La diretta non ha un indirizzo di invio</translation>
    </message>
    <message>
        <source>The live stream was disconnected</source>
        <translation>Il flusso della diretta si è interrotto</translation>
    </message>
    <message>
        <source>The device is not bound to the platform</source>
        <translation>Il dispositivo non è associato alla piattaforma</translation>
    </message>
</context>
<context>
    <name>KyLiveTitleBar</name>
    <message>
        <source>virtual keying</source>
        <translation>Scontorno virtuale</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Chiama</translation>
    </message>
</context>
<context>
    <name>KyPageLiveDurationDialog</name>
    <message>
        <source>15分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>直播即将结束，是否延后？</source>
        <translation>La diretta sta per finire, la prolunghiamo?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>分钟后再次提醒</source>
        <translation>min, poi ricorda di nuovo</translation>
    </message>
    <message>
        <source>延后</source>
        <translation>Prolunga</translation>
    </message>
    <message>
        <source>暂不延后</source>
        <translation>Non prolungare</translation>
    </message>
    <message>
        <source>是否手动结束：</source>
        <translation>Terminare manualmente:</translation>
    </message>
</context>
<context>
    <name>KyPageLiveListInfoDelegate</name>
    <message>
        <source>liveing</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>begin live</source>
        <translation>Avvia diretta</translation>
    </message>
</context>
<context>
    <name>KyPageVKListWidget</name>
    <message>
        <source>列表加载中...</source>
        <translation>Caricamento elenco...</translation>
    </message>
    <message>
        <source>  微课直播列表</source>
        <translation>  Elenco dirette</translation>
    </message>
    <message>
        <source>列表展示7日内数据</source>
        <translation>Elenco dei 7 giorni</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>Nessun contenuto</translation>
    </message>
</context>
<context>
    <name>KyVideoPreview</name>
    <message>
        <source>no camera</source>
        <translation>Nessuna videocamera</translation>
    </message>
    <message>
        <source>foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>Figura</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>please enter the live name</source>
        <translation>Inserisci il nome della diretta</translation>
    </message>
    <message>
        <source>please select a time after the current</source>
        <translation>Scegli un orario successivo a ora</translation>
    </message>
    <message>
        <source>the end time of the activity must be longer than the start time!</source>
        <translation>La fine deve seguire l'inizio!</translation>
    </message>
    <message>
        <source>waitting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>create live</source>
        <translation>Crea diretta</translation>
    </message>
    <message>
        <source>living</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>live_speaker</source>
        <translation>Relatore:</translation>
    </message>
    <message>
        <source>Fully automatic mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>PTZ off manual control</source>
        <translation>PTZ manuale disattivato</translation>
    </message>
    <message>
        <source>start record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>recording countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>suspension</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>Salvataggio</translation>
    </message>
</context>
</TS>