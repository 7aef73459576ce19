<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BreadcrumbsWidget</name>
    <message>
        <source>levelup</source>
        <translation>상위로</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>파일 크기 </translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>생성 시간</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
</context>
<context>
    <name>KyAskDialog</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>KyDeviceDialog</name>
    <message>
        <source>选择设备</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KyFileAskDlg</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>복원</translation>
    </message>
</context>
<context>
    <name>KyImportDlg</name>
    <message>
        <source>Network not connected</source>
        <translation>네트워크가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>The import was successful</source>
        <translation>가져오기에 성공했습니다</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>本地文件夹</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>拷贝至本地</source>
        <translation>로컬로 복사</translation>
    </message>
</context>
<context>
    <name>KyLocalImportDlg</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>서버 연결에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>KyPageControl</name>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>/%1Page</source>
        <translation>/%1페이지</translation>
    </message>
</context>
<context>
    <name>KyPageFile</name>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>levelup</source>
        <translation>상위로</translation>
    </message>
    <message>
        <source>Disc burning</source>
        <translation>디스크 굽는 중</translation>
    </message>
    <message>
        <source>Please insert the disc</source>
        <translation>디스크를 넣어 주세요</translation>
    </message>
    <message>
        <source>Disc space is full</source>
        <translation>디스크 공간이 가득 찼습니다</translation>
    </message>
    <message>
        <source>The disc is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>Insufficient disc space</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Burning failed</source>
        <translation>굽기 실패</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>正在拷贝</source>
        <translation>복사 중</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>상위로</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>网络浏览器输入 http://本机IP地址 即可浏览本机文件</source>
        <translation>웹 브라우저에 http://IP 를 입력하면 파일을 볼 수 있습니다</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>Rename successful</source>
        <translation>이름 변경 성공</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>이름 변경 실패</translation>
    </message>
    <message>
        <source>Copy finished</source>
        <translation>복사 완료</translation>
    </message>
    <message>
        <source>Uploaded successfully</source>
        <translation>업로드 성공</translation>
    </message>
    <message>
        <source>Current USB limit single file copies must not exceed 4GB</source>
        <translation>현재 USB는 파일 하나당 4GB를 넘겨 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>USB drive out of space</source>
        <translation>USB 드라이브 공간 부족</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>다운로드 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>장치가 연결되지 않았습니다. 연결하세요</translation>
    </message>
    <message>
        <source>Start FTP upload</source>
        <translation>FTP 업로드 시작</translation>
    </message>
    <message>
        <source>The large file is being verified</source>
        <translation>큰 파일을 확인하는 중입니다</translation>
    </message>
    <message>
        <source>Unplug USB</source>
        <translation>USB가 분리되었습니다</translation>
    </message>
    <message>
        <source>USB inserted</source>
        <translation>USB가 연결되었습니다</translation>
    </message>
</context>
<context>
    <name>KyRecycleItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>파일 크기 </translation>
    </message>
</context>
<context>
    <name>KyRenameDlg</name>
    <message>
        <source>文件夹名</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Duplicate folder names</source>
        <translation>폴더 이름이 중복됩니다</translation>
    </message>
</context>
<context>
    <name>KyTransfer</name>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>복사 중</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>wait cancel</source>
        <translation>취소가 끝나기를 기다리는 중</translation>
    </message>
    <message>
        <source>Generate an image</source>
        <translation>이미지 생성 중</translation>
    </message>
    <message>
        <source>Burning Project</source>
        <translation>프로젝트 굽는 중</translation>
    </message>
    <message>
        <source>Writing Lead-In</source>
        <translation>리드인 쓰는 중</translation>
    </message>
    <message>
        <source>Writing Lead-Out</source>
        <translation>리드아웃 쓰는 중</translation>
    </message>
    <message>
        <source>Writing pregap</source>
        <translation>프리갭 쓰는 중</translation>
    </message>
    <message>
        <source>Closing track</source>
        <translation>트랙 닫는 중</translation>
    </message>
    <message>
        <source>Closing session</source>
        <translation>세션 닫는 중</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>포맷 중</translation>
    </message>
    <message>
        <source>Burning completed</source>
        <translation>굽기 완료</translation>
    </message>
</context>
<context>
    <name>KyUploadSelectedDlg</name>
    <message>
        <source>是否上传到平台</source>
        <translation>플랫폼에 업로드할까요</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sure to delete and move to Recycle Bin?</source>
        <translation>삭제하고 휴지통으로 옮길까요?</translation>
    </message>
    <message>
        <source>Files are saved and automatically deleted after [number] days</source>
        <translation>파일은 [number]일 후 자동 삭제됩니다</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Empty recycle bin? This action cannot be undone</source>
        <translation>휴지통을 비울까요? 되돌릴 수 없습니다</translation>
    </message>
    <message>
        <source>Permanently delete?</source>
        <translation>영구 삭제할까요?</translation>
    </message>
    <message>
        <source>Duplicate folders renamed automatically</source>
        <translation>중복 폴더는 자동으로 이름이 바뀝니다</translation>
    </message>
    <message>
        <source>Deletion Time</source>
        <translation>삭제 시간</translation>
    </message>
</context>
</TS>