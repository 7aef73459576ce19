<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyAIPopWidget</name>
    <message>
        <source>Open AI</source>
        <translation>Attiva IA</translation>
    </message>
</context>
<context>
    <name>KyAudioWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>KyBroadcastPopWidget</name>
    <message>
        <source>manual operation</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>semi-automatic</source>
        <translation>Semi-auto</translation>
    </message>
    <message>
        <source>fully automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Computer screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Teacher feature</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Student feature</source>
        <translation>Studente</translation>
    </message>
    <message>
        <source>Teacher full view</source>
        <translation>Cattedra</translation>
    </message>
    <message>
        <source>Student full view</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>Lezione terminata. Continuare?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>Ricordamelo tra 15 minuti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>Termina (%1 s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>Ricordamelo tra %1 minuti</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>Impossibile prolungare la lezione</translation>
    </message>
</context>
<context>
    <name>KyMemberManageWidget</name>
    <message>
        <source>Allow members to unmute</source>
        <translation>Membri liberi di parlare</translation>
    </message>
</context>
<context>
    <name>KyNetworkPopWidget</name>
    <message>
        <source>Packet Loss</source>
        <translation>Perdita pacchetti</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
    </message>
</context>
<context>
    <name>KyNetworkSignalBtn</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserContentWidget</name>
    <message>
        <source>Are you sure to remove the user from the room?</source>
        <translation>Rimuovere questo utente dalla stanza?</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserTitleBar</name>
    <message>
        <source>Onling (%1)</source>
        <translation>Online (%1)</translation>
    </message>
    <message>
        <source>Onling(%1)</source>
        <translation>Online (%1)</translation>
    </message>
</context>
<context>
    <name>KyPopupTipsWidget</name>
    <message>
        <source>开启后可共享HDMI接入的视频画面</source>
        <translation>Condivide l'immagine HDMI</translation>
    </message>
</context>
<context>
    <name>KyQrCodeDialog</name>
    <message>
        <source>Scan QR code to add to live streaming room</source>
        <translation>Scansiona il codice QR per entrare nella diretta</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>KyRemoteLiveButton</name>
    <message>
        <source>Create Living</source>
        <translation>Crea diretta</translation>
    </message>
    <message>
        <source>Start Living</source>
        <translation>Avvia diretta</translation>
    </message>
</context>
<context>
    <name>KyRemoteRecordButton</name>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>Salvataggio</translation>
    </message>
</context>
<context>
    <name>KyRoomMainWidget</name>
    <message>
        <source>Timeout for inviting members to the stage</source>
        <translation>Tempo scaduto per l'invito dei membri sul palco</translation>
    </message>
    <message>
        <source>Members on stage has reached its limit</source>
        <translation>Il numero di membri sul palco ha raggiunto il limite</translation>
    </message>
    <message>
        <source>Disconnection reconnects</source>
        <translation>Disconnesso, riconnessione in corso</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Uscita in corso...</translation>
    </message>
</context>
<context>
    <name>KyTitleBar</name>
    <message>
        <source>end</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <translation>Condividi QR</translation>
    </message>
    <message>
        <source>duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>room id:</source>
        <translation>ID aula:</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>Nome aula:</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Docente:</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>N. riunione:</translation>
    </message>
    <message>
        <source>Meeting Name:</source>
        <translation>Nome riunione:</translation>
    </message>
    <message>
        <source>classroom:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>speaker:</source>
        <translation>Relatore:</translation>
    </message>
</context>
<context>
    <name>KyToolBar</name>
    <message>
        <source>End remote interaction?</source>
        <translation>Terminare la lezione remota?</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>show video</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>hide video</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>remote-I know</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>%1The desktop is being shared. Wait for</source>
        <translation>%1 sta condividendo il desktop. Attendi.</translation>
    </message>
    <message>
        <source>broadcast settings</source>
        <translation>Regia</translation>
    </message>
    <message>
        <source>Ai Track</source>
        <translation>Tracciamento IA</translation>
    </message>
    <message>
        <source>layout settings</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>double stream</source>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>remote-quit</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>The speaker has disabled your microphone</source>
        <translation>Il docente ha disattivato il tuo microfono</translation>
    </message>
    <message>
        <source>The speaker has disabled your camera</source>
        <translation>Il docente ha disattivato la tua videocamera</translation>
    </message>
    <message>
        <source>End or not meeting?</source>
        <translation>Terminare la riunione?</translation>
    </message>
    <message>
        <source>Do you want to end the live broadcast?</source>
        <translation>Terminare la diretta?</translation>
    </message>
    <message>
        <source>Do you want to end recording?</source>
        <translation>Terminare la registrazione?</translation>
    </message>
</context>
<context>
    <name>KyUserBaseModel</name>
    <message>
        <source>teacher</source>
        <translation>docente</translation>
    </message>
    <message>
        <source>on stage</source>
        <translation>sul palco</translation>
    </message>
    <message>
        <source>microphone muted</source>
        <translation>microfono silenziato</translation>
    </message>
    <message>
        <source>microphone on</source>
        <translation>microfono attivo</translation>
    </message>
    <message>
        <source>microphone off</source>
        <translation>microfono spento</translation>
    </message>
    <message>
        <source>camera disabled</source>
        <translation>telecamera disattivata</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>telecamera attiva</translation>
    </message>
    <message>
        <source>camera off</source>
        <translation>telecamera spenta</translation>
    </message>
</context>
<context>
    <name>KyUserListDelegate</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>remote-remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>remote-open</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>remote-close</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>remote-mute</source>
        <translation>Silenziato</translation>
    </message>
    <message>
        <source>remote-cancel mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>remote-disabled</source>
        <translation>Telecamera disattivata</translation>
    </message>
    <message>
        <source>remote-ban</source>
        <translation>Disattiva telecamera</translation>
    </message>
    <message>
        <source>remote-stage</source>
        <translation>Sul palco</translation>
    </message>
    <message>
        <source>remote-cancel stage</source>
        <translation>Invita sul palco</translation>
    </message>
</context>
<context>
    <name>KyVideoItemWidget</name>
    <message>
        <source>no picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>no video signal</source>
        <translation>Nessun segnale video</translation>
    </message>
</context>
<context>
    <name>KyVideoWidget</name>
    <message>
        <source>The speaker has not entered the room yet. Please wait patiently</source>
        <translation>Il relatore non è ancora entrato nell'aula. Attendere, per favore</translation>
    </message>
</context>
<context>
    <name>KyZKMinCloseWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>Uscire dal programma di controllo?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60 min</translation>
    </message>
</context>
</TS>