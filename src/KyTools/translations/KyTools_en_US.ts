<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyController</name>
    <message>
        <source>Failed to open the local file</source>
        <translation>Failed to open the local file</translation>
    </message>
    <message>
        <source>The internal connection is broken</source>
        <translation>The internal connection is broken</translation>
    </message>
    <message>
        <source>Network not connected</source>
        <translation>Network not connected</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>Failed to obtain device information</translation>
    </message>
    <message>
        <source>Main service error</source>
        <translation>Main service error</translation>
    </message>
    <message>
        <source>Sub service error</source>
        <translation>Sub service error</translation>
    </message>
    <message>
        <source>Message service error</source>
        <translation>Message service error</translation>
    </message>
    <message>
        <source>get dev token failed</source>
        <translation>get dev token failed</translation>
    </message>
    <message>
        <source>invalid live info</source>
        <translation>invalid live info</translation>
    </message>
    <message>
        <source>start live stream automatically</source>
        <translation>start live stream automatically</translation>
    </message>
    <message>
        <source>start recording automatically</source>
        <translation>start recording automatically</translation>
    </message>
    <message>
        <source>start uploading automatically</source>
        <translation>start uploading automatically</translation>
    </message>
    <message>
        <source>live state changed. disconnect</source>
        <translation>live state changed. disconnect</translation>
    </message>
    <message>
        <source>Connect to FTP succeed</source>
        <translation>Connect to FTP succeed</translation>
    </message>
    <message>
        <source>Failed to obtain live streaming information</source>
        <translation>Failed to obtain live streaming information</translation>
    </message>
    <message>
        <source>The live delay failed</source>
        <translation>The live delay failed</translation>
    </message>
    <message>
        <source>Failed to initialize the live streaming status of the device</source>
        <translation>Failed to initialize the live streaming status of the device</translation>
    </message>
    <message>
        <source>The multipart upload failed</source>
        <translation>The multipart upload failed</translation>
    </message>
    <message>
        <source>The multipart auto upload failed</source>
        <translation>The multipart auto upload failed</translation>
    </message>
    <message>
        <source>Merge upload file failed</source>
        <translation>Merge upload file failed</translation>
    </message>
    <message>
        <source>Report upload file failed</source>
        <translation>Report upload file failed</translation>
    </message>
    <message>
        <source>Check if the file has failed</source>
        <translation>Check if the file has failed</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file</source>
        <translation>Failed to Can Upload the file</translation>
    </message>
    <message>
        <source>Check if the file has failed for auto</source>
        <translation>Check if the file has failed for auto</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file for auto</source>
        <translation>Failed to Can Upload the file for auto</translation>
    </message>
    <message>
        <source>Failed to release resources</source>
        <translation>Failed to release resources</translation>
    </message>
    <message>
        <source>Check the release of resources</source>
        <translation>Check the release of resources</translation>
    </message>
    <message>
        <source>Auto-uploading please do not turn it off</source>
        <translation>Auto-uploading please do not turn it off</translation>
    </message>
    <message>
        <source>currently in third-party push mode, lists are not available</source>
        <translation>currently in third-party push mode, lists are not available</translation>
    </message>
    <message>
        <source>live state changed. connect</source>
        <translation>live state changed. connect</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>Failed, The current equipment is bound to the classroom</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>Failed, The server has reached its maximum capacity</translation>
    </message>
    <message>
        <source>U disk was not found, unable to record to U disk</source>
        <translation>U disk was not found, unable to record to U disk</translation>
    </message>
    <message>
        <source>password error</source>
        <translation>password error</translation>
    </message>
    <message>
        <source>Account does not exist</source>
        <translation>Account does not exist</translation>
    </message>
    <message>
        <source>recording is busy</source>
        <translation>recording is busy</translation>
    </message>
    <message>
        <source>Harddisk space is severely insufficient</source>
        <translation>Harddisk space is severely insufficient</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>No Harddisk found</translation>
    </message>
    <message>
        <source>USB disk space is severely insufficient</source>
        <translation>USB disk space is severely insufficient</translation>
    </message>
    <message>
        <source>No USB disk found</source>
        <translation>No USB disk found</translation>
    </message>
    <message>
        <source>USB disk is lost</source>
        <translation>USB disk is lost</translation>
    </message>
    <message>
        <source>Harddisk is busy.May be formatting</source>
        <translation>Harddisk is busy.May be formatting</translation>
    </message>
    <message>
        <source>Harddisk is not ready</source>
        <translation>Harddisk is not ready</translation>
    </message>
    <message>
        <source>Invalid video source</source>
        <translation>Invalid video source</translation>
    </message>
    <message>
        <source>Create file or dir failed</source>
        <translation>Create file or dir failed</translation>
    </message>
    <message>
        <source>channel error</source>
        <translation>channel error</translation>
    </message>
    <message>
        <source>invalid URL</source>
        <translation>invalid URL</translation>
    </message>
    <message>
        <source>Codec error</source>
        <translation>Codec error</translation>
    </message>
    <message>
        <source>create stream failed</source>
        <translation>create stream failed</translation>
    </message>
    <message>
        <source>Live broadcast failed, third party push stream address is invalid, please check</source>
        <translation>Live broadcast failed, third party push stream address is invalid, please check</translation>
    </message>
    <message>
        <source>Wechat function is not enabled</source>
        <translation>Wechat function is not enabled</translation>
    </message>
    <message>
        <source>Live state synchronization failed</source>
        <translation>Live state synchronization failed</translation>
    </message>
    <message>
        <source>Cannot start live stream without finding live information</source>
        <translation>Cannot start live stream without finding live information</translation>
    </message>
    <message>
        <source>It's on the air now</source>
        <translation>It's on the air now</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>invalid url</source>
        <translation>invalid url</translation>
    </message>
    <message>
        <source>Invalid streaming address</source>
        <translation>Invalid streaming address</translation>
    </message>
    <message>
        <source>Live streaming connection failed, retrying</source>
        <translation>Live streaming connection failed, retrying</translation>
    </message>
    <message>
        <source>Server interface exception</source>
        <translation>Server interface exception</translation>
    </message>
    <message>
        <source>Automatically end the live stream</source>
        <translation>Automatically end the live stream</translation>
    </message>
    <message>
        <source>Automatically end the recording</source>
        <translation>Automatically end the recording</translation>
    </message>
    <message>
        <source>No available streaming address for third-party streaming</source>
        <translation>No available streaming address for third-party streaming</translation>
    </message>
    <message>
        <source>Live streaming research ignores third-party streaming</source>
        <translation>Live streaming research ignores third-party streaming</translation>
    </message>
    <message>
        <source>No available live streaming information</source>
        <translation>No available live streaming information</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>The device is unbound, please bind</translation>
    </message>
    <message>
        <source>The user already exists, but the school is not bound</source>
        <translation>The user already exists, but the school is not bound</translation>
    </message>
    <message>
        <source>NTP synchronization is busy</source>
        <translation>NTP synchronization is busy</translation>
    </message>
    <message>
        <source>NTP server is not responding</source>
        <translation>NTP server is not responding</translation>
    </message>
    <message>
        <source>NTP synchronization response error</source>
        <translation>NTP synchronization response error</translation>
    </message>
    <message>
        <source>RTC setup failed</source>
        <translation>RTC setup failed</translation>
    </message>
    <message>
        <source>System clock setup failed</source>
        <translation>System clock setup failed</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>Parameter error</translation>
    </message>
    <message>
        <source>Time setting error</source>
        <translation>Time setting error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>network exception</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>service exception</translation>
    </message>
    <message>
        <source>No CD/DVD was not found</source>
        <translation>No CD/DVD was not found</translation>
    </message>
    <message>
        <source>Created successfully, please check the live broadcast list</source>
        <translation>Created successfully, please check the live broadcast list</translation>
    </message>
    <message>
        <source>hostDevice</source>
        <translation>hostDevice</translation>
    </message>
</context>
<context>
    <name>KyCoreHttp</name>
    <message>
        <source>custom content 1</source>
        <translation>custom content 1</translation>
    </message>
    <message>
        <source>custom content 2</source>
        <translation>custom content 2</translation>
    </message>
    <message>
        <source>custom content 3</source>
        <translation>custom content 3</translation>
    </message>
    <message>
        <source>custom content 4</source>
        <translation>custom content 4</translation>
    </message>
    <message>
        <source>custom content 5</source>
        <translation>custom content 5</translation>
    </message>
    <message>
        <source>custom content 6</source>
        <translation>custom content 6</translation>
    </message>
    <message>
        <source>custom content 7</source>
        <translation>custom content 7</translation>
    </message>
    <message>
        <source>custom content 8</source>
        <translation>custom content 8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Platform live streaming failed. Please check your network. Retrying</source>
        <translation>Platform live streaming failed. Please check your network. Retrying</translation>
    </message>
    <message>
        <source>Platform live streaming connected</source>
        <translation>Platform live streaming connected</translation>
    </message>
    <message>
        <source>Platform live streaming disconnected</source>
        <translation>Platform live streaming disconnected</translation>
    </message>
    <message>
        <source>$ Third-party streaming failed. Check address or network. Retrying</source>
        <translation>$ Third-party streaming failed. Check address or network. Retrying</translation>
    </message>
    <message>
        <source>$ Third-party live streaming connected</source>
        <translation>$ Third-party live streaming connected</translation>
    </message>
    <message>
        <source>$ Third-party live streaming disconnected</source>
        <translation>$ Third-party live streaming disconnected</translation>
    </message>
    <message>
        <source>network not found:</source>
        <translation>network not found:</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>connect</translation>
    </message>
    <message>
        <source>"wifi failed</source>
        <translation>"wifi failed</translation>
    </message>
</context>
</TS>