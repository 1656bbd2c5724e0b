; The game's Windows installer, made on Debian with makensis:
;   makensis -DVERSION=0.1.0 -DSIZE_KB=<the folder's size> -DFILES=<install list>
;            -DREMOVE=<removal list> -DICON=<lomberhal.ico> -DOUTFILE=<setup.exe> lomberhal.nsi
; A per-user install without administrator rights into
; %LOCALAPPDATA%\Programs\Lomberhal, with a Start menu entry and an entry in
; the system's list of programs. The uninstaller removes exactly the files it
; installed (the lists are made from the same folder), so a folder chosen by
; hand loses nothing else, and the seasons in %LOCALAPPDATA%\Lomberhal stay.
; A 64-bit installer for the 64-bit game (and for a wine without 32-bit support).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!ifndef VERSION | FILES | REMOVE | ICON | OUTFILE | SIZE_KB
  !error "makensis needs -DVERSION= -DFILES= -DREMOVE= -DICON= -DOUTFILE= -DSIZE_KB="
!endif

!define PRODUCT "Lomberhal"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1043 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1043 "CompanyName" "Tourbrix Zorvan"
VIAddVersionKey /LANG=1043 "LegalCopyright" "Tourbrix Zorvan"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lomberhal.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\lomberhal.exe" "" "$INSTDIR\lomberhal.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tourbrix Zorvan"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lomberhal.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
