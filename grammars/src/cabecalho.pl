% ---------------------------------------------------------------------
% Convenções comuns a todas as gramáticas do Quorvella
%
% O símbolo inicial é o não-terminal s//1; o seu argumento é a árvore.
% Uma árvore é um termo cujo functor é o rótulo do constituinte e cujos
% argumentos são as filhas; uma palavra é um átomo:
%     s(sn(det(o), n(menino)), sv(v(comeu), sn(det(a), n(maçã))))
% que o go.exe escreve como
%     s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[maçã]]]]
%
% As contrações aparecem desfeitas na árvore: "do" é a preposição "de"
% seguida do artigo "o", cada um no seu lugar:
%     "a casa do pai" -> sn,[det,[a] n,[casa] sp,[p,[de] sn,[det,[o] n,[pai]]]]
%
% Traços de concordância:
%     c(Genero, Numero, Pessoa)  Genero: m | f,  Numero: sg | pl,
%                                Pessoa: 1 | 2 | 3.
% Um traço que o léxico deixa em aberto (gênero comum, número
% invariável) fica uma variável livre e concorda com tudo.
%
% As palavras vêm do léxico próprio (lexico/4, mais abaixo) e, para as
% outras, dos fatos morfo/4 que o go.exe afirma antes da consulta.
%
% Glossário das etiquetas do analisador morfológico, como chegam em
% morfo(Forma, Lema, Categoria, t(Genero, Numero, Pessoa, Tempo)):
%   Categoria
%     n      substantivo               np     nome próprio
%     adj    adjetivo                  adv    advérbio
%     preadv advérbio de grau (muito, tão, bem, bastante, mais)
%     v      verbo                     det    determinante
%     pro    pronome                   rel    pronome relativo
%     p      preposição                num    numeral
%     cnjcoo conjunção coordenativa    cnjsub conjunção subordinativa
%     cnjadv conjunção adverbial       predet predeterminante (todo)
%     ij     interjeição               contr  contração (do, na, dele...)
%   Genero: m masculino, f feminino, nt neutro (o de "o que", "isso").
%   Numero: sg singular, pl plural.   Pessoa: 1, 2, 3.
%   Tempo (só nos verbos), com um exemplo de "falar":
%     pri    presente do indicativo                    falo
%     pii    pretérito imperfeito do indicativo        falava
%     ifi    pretérito perfeito do indicativo          falei
%     pmp    pretérito mais-que-perfeito do indicativo falara
%     fti    futuro do presente do indicativo          falarei
%     cni    futuro do pretérito (condicional)         falaria
%     prs    presente do subjuntivo                    fale
%     pis    pretérito imperfeito do subjuntivo        falasse
%     fts    futuro do subjuntivo                      falar (quando eu falar)
%     imp    imperativo                                fala, falem
%     inf    infinitivo (impessoal)                    falar
%     infps  infinitivo pessoal (flexionado)           falarmos
%     ger    gerúndio                                  falando
%     pp     particípio                                falado
% ---------------------------------------------------------------------

:- dynamic morfo/4.
:- dynamic desconhecida/1.
:- dynamic enclise/3.
