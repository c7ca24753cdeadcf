#!/usr/bin/env python3
"""Extracts the court's file catalogue from the module's requirements document (markdown) into
the plain-text fixtures that tst_layouts compares, field by field, with the tables compiled into
src/aplic (Layouts.cpp, Grupos.cpp).

The fixtures keep the document's own notation (field lists, step lists with their numbers and
the dagger of the steps that write no file), so this script does little more than cut the tables
out; the test parses them with its own code. Run it by hand after a reviewed change of the
document, then review the diff of tests/aplic/fixtures:

    python3 tests/aplic/extrai_catalogo.py DOCUMENT.md tests/aplic/fixtures
"""

import os
import re
import sys

# Section number of the generators' description (fourth column of the layout table) -> domain.
DOMINIOS = {
    '2.4': 'cadastro',
    '2.5': 'planejamento',
    '2.6': 'despesa',
    '2.7': 'receita',
    '2.8': 'contabil',
    '2.9': 'licitacao',
    '2.10': 'contrato',
    '2.11': 'patrimonio',
    '2.12': 'divida',
    '2.13': 'controle',
    '2.14': 'adiantamento',
    '2.18': 'legislacao',
}

LETRAS = {'Carga Inicial': 'I', 'Orçamento': 'O', 'Mensal': 'M', 'Tempestivos': 'T'}


def falha(msg):
    sys.exit('extrai_catalogo: ' + msg)


def celulas(linha):
    """Cells of a markdown table row."""
    return [c.strip() for c in linha.strip().strip('|').split(' | ')]


def tabela(linhas, cabecalho):
    """Rows (as cell lists) of the table whose header row starts with the given cells."""
    for i, linha in enumerate(linhas):
        if linha.startswith('|') and celulas(linha)[:len(cabecalho)] == cabecalho:
            linhas_tab = []
            for l in linhas[i + 2:]:
                if not l.startswith('|'):
                    break
                linhas_tab.append(celulas(l))
            return linhas_tab
    falha('table not found: ' + ' | '.join(cabecalho))


def todas_tabelas(linhas, cabecalho_contem):
    """Rows of every table whose header row contains the given cell."""
    res = []
    i = 0
    while i < len(linhas):
        l = linhas[i]
        if l.startswith('|') and cabecalho_contem in celulas(l):
            col = celulas(l).index(cabecalho_contem)
            i += 2
            while i < len(linhas) and linhas[i].startswith('|'):
                res.append((celulas(linhas[i]), col))
                i += 1
        i += 1
    return res


def main():
    if len(sys.argv) != 3:
        falha('usage: extrai_catalogo.py DOCUMENT.md OUTPUT_DIR')
    texto = open(sys.argv[1], encoding='utf-8').read()
    linhas = texto.split('\n')
    saida = sys.argv[2]

    # Dataset names: the generators' tables name most; the layout text names the rest.
    datasets = {}
    for cel, col in todas_tabelas(linhas, 'Dataset in `DMAplic2013`'):
        arquivo = cel[0]
        if arquivo.endswith('.XML'):
            datasets[arquivo[:-4]] = cel[col].strip('`')
    frase = re.search(r'named after the type \(for example (.*?)\)\.', texto)
    if not frase:
        falha('dataset naming sentence not found')
    exemplos, diferentes = frase.group(1).split(';')
    for nome in re.findall(r'`(\w+)`', exemplos):
        datasets.setdefault(nome.upper(), nome)
    for nome, arquivo in re.findall(r'`(\w+)` for (\w+)\.XML', diferentes):
        datasets[arquivo] = nome

    catalogo = tabela(linhas, ['File', 'Groups', 'Told in', 'Fields in order'])
    with open(os.path.join(saida, 'catalogo.txt'), 'w', encoding='utf-8') as f:
        f.write('# FILE|DATASET|GROUPS|DOMAIN|FIELDS (name width, or name int / name float)\n')
        for arquivo, grupos, parte, campos in catalogo:
            if not arquivo.endswith('.XML'):
                falha('bad file cell: ' + arquivo)
            tipo = arquivo[:-4]
            f.write('|'.join([tipo, datasets.get(tipo, tipo), grupos,
                              DOMINIOS[parte.split()[-1]], campos]) + '\n')

    declarados = re.search(r'Layouts declared for file types that the program never writes '
                           r'\(no generator fills them\): (.*)\.', texto)
    if not declarados:
        falha('declared layouts not found')
    with open(os.path.join(saida, 'declarados.txt'), 'w', encoding='utf-8') as f:
        for nome in re.findall(r'`(\w+)`', declarados.group(1)):
            f.write(nome + '\n')

    totais = dict(re.findall(r'`TotArq(\w+)` = (\d+)', texto))
    total_de = {'I': totais['Ini'], 'O': totais['Orc'], 'M': totais['Men'], 'T': totais['Tmp']}
    with open(os.path.join(saida, 'passos.txt'), 'w', encoding='utf-8') as f:
        f.write('# GROUP|STEPS|PROGRESS TOTAL|steps in order ("†": writes no file)\n')
        for linha in linhas:
            m = re.match(r'- "([^"]+)" \((\d+) steps\): (.*)\.$', linha)
            if m:
                letra = LETRAS[m.group(1)]
                f.write('|'.join([letra, m.group(2), total_de[letra], m.group(3)]) + '\n')

    sem = tabela(linhas, ['Step', 'Label in the selection list', 'Groups'])
    with open(os.path.join(saida, 'sem_arquivo.txt'), 'w', encoding='utf-8') as f:
        f.write('# STEP|LABEL (empty: none)|GROUPS\n')
        for passo, rotulo, grupos in sem:
            if rotulo == '(not in the list)':
                rotulo = ''
            f.write('|'.join([passo, rotulo, grupos]) + '\n')

    i = next(n for n, l in enumerate(linhas) if l.endswith('The labels, in list order:'))
    lista = next(l for l in linhas[i + 1:] if l.strip())
    with open(os.path.join(saida, 'rotulos.txt'), 'w', encoding='utf-8') as f:
        for rotulo in lista.rstrip('.').split(', '):
            f.write(rotulo + '\n')


if __name__ == '__main__':
    main()
