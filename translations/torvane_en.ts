<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CompareDialog</name>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>在表格视图中把此文件的值列为参考值</source>
        <translation>List this file&apos;s values as the reference in the table view</translation>
    </message>
    <message>
        <source>比较: </source>
        <translation>Compare: </translation>
    </message>
    <message>
        <source>本项目: %1
比较文件: %2</source>
        <translation>This project: %1
Compared file: %2</translation>
    </message>
    <message>
        <source>比较了 %1 个参数, %2 个值不同</source>
        <translation>%1 parameters compared, %2 values differ</translation>
    </message>
    <message>
        <source>, %1 个无法比较</source>
        <translation>, %1 not comparable</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>变量@地址</source>
        <translation>Variable@Address</translation>
    </message>
    <message>
        <source>本项目 (%1)</source>
        <translation>This Project (%1)</translation>
    </message>
    <message>
        <source>比较文件 (%1)</source>
        <translation>Compared File (%1)</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>采用所选值</source>
        <translation>Take Chosen Values</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>参数文件</source>
        <translation>Parameter file</translation>
    </message>
</context>
<context>
    <name>ImageFormat</name>
    <message>
        <source>程序文件</source>
        <translation>Program files</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>bin file(*.bin)</source>
        <translation>bin file(*.bin)</translation>
    </message>
    <message>
        <source>Torvane 1.0</source>
        <translation>Torvane 1.0</translation>
    </message>
    <message>
        <source>新建
项目</source>
        <translation>New
Project</translation>
    </message>
    <message>
        <source>打开
程序</source>
        <translation>Open
Program</translation>
    </message>
    <message>
        <source>打开
参数</source>
        <translation>Open
Config</translation>
    </message>
    <message>
        <source>保存
程序</source>
        <translation>Save
Program</translation>
    </message>
    <message>
        <source>保存
参数</source>
        <translation>Save
Config</translation>
    </message>
    <message>
        <source>立即
烧写</source>
        <translation>Auto
Program</translation>
    </message>
    <message>
        <source>参考文件...</source>
        <translation>Reference...</translation>
    </message>
    <message>
        <source>把另一个参数文件或程序文件的值列为参考值</source>
        <translation>List the values of another parameter file or program file as the reference</translation>
    </message>
    <message>
        <source>清除参考</source>
        <translation>Clear Reference</translation>
    </message>
    <message>
        <source>只看与参考不同</source>
        <translation>Differing from reference only</translation>
    </message>
    <message>
        <source>表格视图</source>
        <translation>Table View</translation>
    </message>
    <message>
        <source>在一张表格中显示全部参数</source>
        <translation>Show every parameter in one table</translation>
    </message>
    <message>
        <source>参考文件</source>
        <translation>Reference File</translation>
    </message>
    <message>
        <source>不能设为参考: </source>
        <translation>Cannot be the reference: </translation>
    </message>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>没有匹配的参数</source>
        <translation>No parameter matches</translation>
    </message>
    <message>
        <source>芯片型号 %1 含有 &quot;$&quot; 或控制字符, 烧写程序会把它读作另一个字段, 请修改参数文件的 chip_series</source>
        <translation>The chip series %1 holds &quot;$&quot; or a control character, which the programmer would read as another field; change chip_series in the parameter file</translation>
    </message>
    <message>
        <source>程序文件路径 %1 含有 &quot;$&quot; 或控制字符, 烧写程序会把它读作另一个字段, 请重命名该文件或其所在的文件夹后再烧写</source>
        <translation>The program file path %1 holds &quot;$&quot; or a control character, which the programmer would read as another field; rename the file or its folder, then flash it</translation>
    </message>
    <message>
        <source>参数文件声明 %1 个参数, 含 %2 个段, 超过上限 %3, 未加载</source>
        <translation>The parameter file declares %1 parameters in %2 sections, more than the limit of %3; not loaded</translation>
    </message>
    <message>
        <source>程序数据起始地址 0x%1 不是参数文件的 base_addr 0x%2, 不能保存为 bin 文件, 请选择 hex 或 S-record 文件名</source>
        <translation>The program data starts at 0x%1, not at the parameter file&apos;s base_addr 0x%2, so it cannot be saved as a bin file; choose a hex or S-record file name</translation>
    </message>
    <message>
        <source>程序文件格式 %1</source>
        <translation>Program file format %1</translation>
    </message>
    <message>
        <source>程序文件: </source>
        <translation>Program file: </translation>
    </message>
    <message>
        <source>参数文件: </source>
        <translation>Parameter file: </translation>
    </message>
</context>
<context>
    <name>OptionValue</name>
    <message>
        <source>不在选项中</source>
        <translation>not an option</translation>
    </message>
</context>
<context>
    <name>PairCheck</name>
    <message>
        <source>不是参数文件: 没有 [common] 或 params_count</source>
        <translation>Not a parameter file: no [common] or params_count</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>是符号链接, 不写入链接</source>
        <translation>a symbolic link, not written through</translation>
    </message>
    <message>
        <source>已有同名文件, 内容不同</source>
        <translation>a file of that name holds other bytes</translation>
    </message>
</context>
<context>
    <name>ProjectTableModel</name>
    <message>
        <source> (不在选项中)</source>
        <translation> (not an option)</translation>
    </message>
    <message>
        <source>类型不支持</source>
        <translation>Type not supported</translation>
    </message>
    <message>
        <source>sizeof 不是 1, 2 或 4</source>
        <translation>sizeof is not 1, 2 or 4</translation>
    </message>
    <message>
        <source>超出程序文件的范围</source>
        <translation>Beyond the end of the program file</translation>
    </message>
    <message>
        <source>超出类型的范围</source>
        <translation>Does not fit the type</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>载入值</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>程序中的值</source>
        <translation>In Program</translation>
    </message>
    <message>
        <source>参考值</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>程序中的值: %1</source>
        <translation>In the program: %1</translation>
    </message>
    <message>
        <source>无 (%1)</source>
        <translation>None (%1)</translation>
    </message>
    <message>
        <source>参考值: %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>没有标签页列出此参数: 不会被保存</source>
        <translation>No tab lists this parameter: it is never saved</translation>
    </message>
</context>
<context>
    <name>ReadBack</name>
    <message>
        <source>读回 %1 字节, 写入的是 %2 字节</source>
        <translation>%1 bytes read back, %2 were written</translation>
    </message>
    <message>
        <source>文件偏移 0x%1 处的字节与写入的不同</source>
        <translation>the file&apos;s bytes differ from those written at offset 0x%1</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>param_count配置错误，ini文件不完整</source>
        <translation>param_count is wrong: the ini file is incomplete</translation>
    </message>
    <message>
        <source>参数个数不同: 本项目 %1 个, 参考文件 %2 个</source>
        <translation>Another number of parameters: %1 in this project, %2 in the reference file</translation>
    </message>
    <message>
        <source>参数 %1 (%2) 的变量不同: 本项目 %3, 参考文件 %4</source>
        <translation>Parameter %1 (%2) has another variable: %3 in this project, %4 in the reference file</translation>
    </message>
    <message>
        <source>程序文件中读不到本项目的任何参数值</source>
        <translation>The program file holds none of this project&apos;s values</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>查找参数: 名称、变量、地址或说明 (Ctrl+F, 回车/F3 下一个)</source>
        <translation>Find a parameter: name, variable, address or description (Ctrl+F, Enter/F3 next)</translation>
    </message>
    <message>
        <source>只看已修改</source>
        <translation>Changed only</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>找不到文件 %1</source>
        <translation>no file %1</translation>
    </message>
    <message>
        <source>%1 是文件夹</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>不认识的选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>需要程序文件和参数文件两个文件, 给出了 %1 个</source>
        <translation>give the program file and the parameter file, two files; %1 given</translation>
    </message>
    <message>
        <source>已忽略命令行参数 %1: %2</source>
        <translation>Command line arguments ignored %1: %2</translation>
    </message>
</context>
</TS>
